// Writes a program's window layout as rows of plain data, for the bare window
// that sets the start-up floor. Built once per program against its Unit1.h.

#include <cstdio>
#include <string>

#include "Unit1.h"

namespace {

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') out += '\\';
        out += *c;
    }
    return out + "\"";
}

}  // namespace

int main() {
    const auto& layout = TForm1::TFORM1;
    std::printf("static const BareWindow window = {%s, %d, %d, %d, %d};\n", quoted(layout.caption).c_str(),
                layout.bounds.left, layout.bounds.top, layout.bounds.width, layout.bounds.height);
    std::printf("static const BareControl controls[] = {\n");
    for (const auto& row : layout.controls) {
        int parent = -1;
        for (std::size_t i = 0; i < layout.controls.size() && row.options.parent; ++i)
            if (layout.controls[i].box == row.options.parent) parent = static_cast<int>(i);
        std::printf("    {ControlKind(%d), %d, %s, {%d, %d, %d, %d}, %d, %d},\n", static_cast<int>(row.kind),
                    parent, quoted(row.options.caption).c_str(), row.bounds.left, row.bounds.top,
                    row.bounds.width, row.bounds.height, row.options.style.autoSize ? 1 : 0,
                    row.options.tabOrder);
    }
    std::printf("};\n");
    return 0;
}
