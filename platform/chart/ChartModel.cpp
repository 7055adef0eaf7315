#include "chart/ChartModel.h"

#include <ostream>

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
