// Draws the exercise's four title pictures and writes them as Windows bitmaps:
// the logo and the laboratory picture, each with 256 colours (8 bits per pixel)
// and with the 16 standard colours (4 bits per pixel).
//
//   make_title_pictures [output directory]

#include "indexed_picture.h"
#include "title_scenes.h"

#include <cstdio>
#include <string>
#include <tuple>

using namespace tools;

namespace {

bool writeBoth(const Canvas& scene, const std::string& directory, const std::string& name256, const std::string& name16)
{
    const std::vector<Rgb> pixels = scene.pixels();
    const IndexedPicture full = ditherToPalette(pixels, scene.width(), scene.height(), fittedPalette(pixels, 256));
    const IndexedPicture sixteen = ditherToPalette(pixels, scene.width(), scene.height(), standardSixteenColours());
    bool ok = true;
    for (const auto& [picture, bits, name] : {std::tuple{&full, 8, name256}, std::tuple{&sixteen, 4, name16}}) {
        const std::string path = directory + "/" + name;
        if (!writeBitmapFile(path, *picture, bits)) {
            std::fprintf(stderr, "make_title_pictures: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string directory = argc > 1 ? argv[1] : ".";
    const bool ok = writeBoth(drawLogoScene(), directory, "TAVILogo.bmp", "TAVILg16.bmp") &&
                    writeBoth(drawLaboratoryScene(), directory, "SunLab.bmp", "SunLab16.bmp");
    return ok ? 0 : 1;
}
