// Writes the exercise's simulations into a file, one a line, for the
// end-to-end scripts that open every one: the key, the window's title, its
// item of the Simulation menu and the submenu that holds it (empty for none),
// tab-separated, the menu texts with the '&' before their keys, all in English.
// The one field that may be empty comes last, since a shell's read joins tabs.
//
//   helioflux_list_simulations FILE
#include "sims/simulations.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: helioflux_list_simulations FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    for (const sims::Simulation* s : sims::simulations())
        out << s->key << '\t' << s->title << '\t' << s->menuText << '\t' << (s->submenu ? s->submenu : "") << '\n';
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
