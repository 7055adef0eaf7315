#include "chart/ChartModel.h"

#include <cmath>
#include <ostream>

bool HasData(const ChartModel& model) {
    if (!model.bars.empty()) return true;
    for (const ChartPoint& p : model.points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) return true;
    for (const ChartSegment& s : model.segments)
        if (std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2))
            return true;
    return model.line && std::isfinite(model.line->m) && std::isfinite(model.line->b);
}

std::ostream& operator<<(std::ostream& out, const ChartPoint& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.label.str() << ")";
}

std::ostream& operator<<(std::ostream& out, const ChartBar& b) {
    return out << "(" << b.label.str() << ", " << b.height << ")";
}

std::ostream& operator<<(std::ostream& out, const ChartSegment& s) {
    return out << "(" << s.x1 << ", " << s.y1 << " -> " << s.x2 << ", " << s.y2 << (s.arrow ? " arrow " : " ")
               << s.label.str() << ")";
}
