// Writes the program's icon for the desktop's hicolor icon theme: PNG pictures
// of 48, 128 and 256 pixels and a scalable SVG, all of the window icon's design.
//
//   make_icons OUTPUT_DIRECTORY ICON_NAME
//
// makes OUTPUT_DIRECTORY/hicolor/<N>x<N>/apps/ICON_NAME.png and
// OUTPUT_DIRECTORY/hicolor/scalable/apps/ICON_NAME.svg.

#include "resources/icon.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool makeFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool writePng(const fs::path& root, const std::string& name, int size)
{
    const std::string side = std::to_string(size);
    const fs::path folder = root / "hicolor" / (side + "x" + side) / "apps";
    return makeFolder(folder) && resources::sunIcon(size).save(QString::fromStdString((folder / (name + ".png")).string()), "PNG");
}

bool writeSvg(const fs::path& root, const std::string& name)
{
    const fs::path folder = root / "hicolor" / "scalable" / "apps";
    if (!makeFolder(folder)) return false;
    std::ofstream file(folder / (name + ".svg"), std::ios::binary);
    file << resources::sunIconSvg();
    return static_cast<bool>(file.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIRECTORY ICON_NAME\n");
        return 2;
    }
    const fs::path root = argv[1];
    const std::string name = argv[2];
    bool ok = writeSvg(root, name);
    for (int size : {48, 128, 256}) ok = writePng(root, name, size) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: cannot write the icons under %s\n", root.string().c_str());
    return ok ? 0 : 1;
}
