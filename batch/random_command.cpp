/*
 * Defines the random subcommand: count draws of the source, from nextInt(bound) when --bound is
 * given and from nextReal otherwise. They are written in order into one "draws" array.
 */
#include "batch/commands.h"

namespace batch {

Subcommand randomCommand()
{
    return {"random",
            "K draws of the exercise's random source: integer draws with --bound, real draws without",
            {{"count", "an integer from 1 to 1000000", true}, {"bound", "an integer from 1 to 65535", false}},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                const auto count = args.integer("count", 1, 1000000);
                const bool integers = args.has("bound");
                // The fallback 1 only fills bound when --bound is absent, and then bound goes
                // unused because integers is false.
                const auto bound = static_cast<std::uint16_t>(args.integer("bound", 1, 65535, 1));
                json.key("draws").beginArray();
                // count is a required option, so integer never returns its fallback here.
                for (std::int64_t i = 0; i < count; ++i) {
                    if (integers) json.value(static_cast<std::int64_t>(random.nextInt(bound)));
                    else json.value(random.nextReal());
                }
                json.endArray();
            }};
}

} // namespace batch
