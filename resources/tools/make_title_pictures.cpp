// Draws the exercise's four title pictures and writes them as Windows bitmaps:
// the logo and the laboratory picture, each with 256 colours (8 bits per pixel)
// and with the 16 standard colours (4 bits per pixel), with the words of one
// language (English unless named).
//
//   make_title_pictures [output directory] [language]
//   make_title_pictures --languages      (lists the languages it can draw)
//
// English goes into resources/content, each other language into its folder
// there (resources/content/de ...).

#include "block_letters.h"
#include "indexed_picture.h"
#include "title_scenes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>

using namespace tools;

namespace {

const TitleWords wordsOfLanguages[] = {
    {"en", "SOLAR ENERGY FLOW", "A LABORATORY EXERCISE IN ASTRONOMY", "THE", "SUN", "SUN LAB"},
    {"de", "ENERGIEFLUSS DER SONNE", "EIN PRAKTIKUMSVERSUCH ZUR ASTRONOMIE", "DIE", "SONNE", "SONNENLABOR"},
    {"fr", "FLUX D'ÉNERGIE SOLAIRE", "TRAVAUX PRATIQUES D'ASTRONOMIE", "LE", "SOLEIL", "LABO SOLAIRE"},
    {"es", "FLUJO DE ENERGÍA SOLAR", "UNA PRÁCTICA DE ASTRONOMÍA", "EL", "SOL", "LABORATORIO SOLAR"},
};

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
    if (argc == 2 && std::strcmp(argv[1], "--languages") == 0) {
        for (const TitleWords& words : wordsOfLanguages)
            std::printf("%s\n", words.language);
        return 0;
    }
    if (argc > 3) {
        std::fprintf(stderr, "usage: make_title_pictures [output directory] [language]\n");
        return 2;
    }
    const std::string directory = argc > 1 ? argv[1] : ".";
    const std::string language = argc > 2 ? argv[2] : "en";
    const auto words = std::find_if(std::begin(wordsOfLanguages), std::end(wordsOfLanguages),
                                    [&](const TitleWords& w) { return language == w.language; });
    if (words == std::end(wordsOfLanguages)) {
        std::fprintf(stderr, "make_title_pictures: no words for the language \"%s\"; see --languages\n",
                     language.c_str());
        return 2;
    }
    for (const char* text : {words->heading, words->footer, words->chartTop, words->chartBottom, words->sign})
        if (!hasBlockGlyphs(text)) {
            std::fprintf(stderr, "make_title_pictures: \"%s\" has a letter without a block glyph\n", text);
            return 1;
        }
    const bool ok = writeBoth(drawLogoScene(*words), directory, "TAVILogo.bmp", "TAVILg16.bmp") &&
                    writeBoth(drawLaboratoryScene(*words), directory, "SunLab.bmp", "SunLab16.bmp");
    return ok ? 0 : 1;
}
