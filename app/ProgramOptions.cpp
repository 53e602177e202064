/*
 * Turns the command line into a ProgramOptions record or a one-line error. ParseProgramOptions
 * walks the arguments once from left to right; an option that needs a value takes the following
 * argument with it, and the first mistake ends the parsing. Once a subcommand name is seen, the
 * words after it are collected for that subcommand, except for --data-dir and its value. Rules
 * that involve several options are checked after the walk, so the order in which they were given
 * doesn't matter. Nothing is started here: names, dates and ranges are only checked and stored.
 */
#include "app/ProgramOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/LocalClock.h"
#include "game/platform/PlatformChoice.h"

namespace {

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Accepts the text only if all of it is a number that fits T. "12x" fails because parsing stops at
// the x, though `out` already holds 12, so callers must not use it after a failure. Also refused
// are an empty text, a leading space or plus sign, a value out of range, and a minus sign when T
// is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The game modes by number or by name.
bool ParseMode(const std::string& text, int& out) {
    const std::string l = Lower(text);
    const char* names[] = {"story", "coop", "versus", "endless"};
    // The position in the list is the mode's number, so "Versus" gives 2, the same as "2".
    // Reordering the names would change what they select.
    for (int i = 0; i < 4; ++i) {
        if (l == names[i]) {
            out = i;
            return true;
        }
    }
    // -1 has no name and can be given only as a number; 4 parses but is out of range.
    return ParseNumber(text, out) && out >= -1 && out <= 3;
}

}  // namespace

// Looks for the flag names anywhere in the argument and in any case, so "-DemoMode" and
// "/debugmode=1" both match. Longer words that happen to contain one of the names match as well.
bool IsRunFlagArgument(const std::string& arg) {
    const std::string l = Lower(arg);
    return l.find("developertestmode") != std::string::npos ||
           l.find("demomode") != std::string::npos || l.find("debugmode") != std::string::npos;
}

ProgramOptionsResult ParseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptionsResult r;
    ProgramOptions& o = r.options;
    // Hands back a copy of the result, so a branch can report and leave in one statement. Options
    // parsed before the mistake stay filled in, so `ok` has to be looked at first.
    auto fail = [&r](std::string msg) {
        r.ok = false;
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the argument taken as a value isn't parsed again as an
        // option. It takes whatever comes next, dashes or not: `--seed --demo` complains that
        // '--demo' is no number. At the end of the line it returns false and leaves `out` alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Has to be the first test: `prefs set demomode 1` would otherwise lose its key to the run
        // flags, and `prefs get --help` would ask for the program's help. --data-dir falls through
        // to its usual branch, so it works before and after the subcommand.
        if (!o.command.empty() && a != "--data-dir") {
            o.command.push_back(a);  // a subcommand's own words, whatever they look like
        } else if (IsRunFlagArgument(a)) {
            // Tested ahead of the ordinary options, so a run flag is accepted with or without
            // dashes and never reported as unknown.
            o.runFlagArgs.push_back(a);
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a mistake later on the line is still reported
            // instead of the help.
            o.help = true;
        } else if (a == "--players" || a == "--mode") {
            const char* what =
                a == "--players" ? "a number of players from 1 to 4"
                                 : "a mode: story, coop, versus, endless or a number from -1 to 3";
            std::string v;
            if (!value(v)) return fail(a + " needs " + what);
            int n = 0;
            // For --players the range is part of the check, so 0 and 5 get the same message as a
            // word that is no number.
            bool ok = a == "--players" ? ParseNumber(v, n) && n >= 1 && n <= 4 : ParseMode(v, n);
            if (!ok) return fail(a + " needs " + what + ", not '" + v + "'");
            (a == "--players" ? o.players : o.mode) = n;
        } else if (a == "--store" || a == "--device-platform") {
            using Tarnwick::Platform::PlatformChoice;
            const bool store = a == "--store";
            const std::string names =
                store ? PlatformChoice::StoreNames() : PlatformChoice::DevicePlatformNames();
            std::string v;
            if (!value(v)) return fail(a + " needs one of " + names);
            // The name is only checked here; the text is stored as typed, and RunProgram passes it
            // on to PlatformChoice::Apply.
            bool known = store ? PlatformChoice::ParseStore(v).has_value()
                               : PlatformChoice::ParseDevicePlatform(v).has_value();
            if (!known) return fail(a + " needs one of " + names + ", not '" + v + "'");
            (store ? o.store : o.devicePlatform) = v;
        } else if (a == "--company") {
            if (!value(o.company) || o.company.empty()) return fail("--company needs a name");
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--days") {
            std::string v;
            // A missing value and a bad one share this message; for a missing one the quotes are
            // empty, because `v` was never filled.
            if (!value(v) || !ParseNumber(v, o.days) || o.days < 1) {
                return fail("--days needs a number of days from 1 up, not '" + v + "'");
            }
        } else if (a == "--dump") {
            if (!value(o.dump) || o.dump.empty()) return fail("--dump needs a file");
        } else if (a == "--date") {
            if (!value(o.date)) return fail("--date needs a date like 2026-12-24");
            std::string why;
            // Parsed only to refuse a bad date early; the text itself is kept and parsed again
            // when RunProgram fixes the clock.
            if (!engine::LocalClock::ParseLocal(o.date, why)) return fail("--date: " + why);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return fail("--frames needs a number of frames");
            // Zero is a valid length. Negative numbers are refused because RunProgram reads a
            // negative count as --frames not given.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                return fail("--frames needs a whole number of frames, not '" + v + "'");
            }
        } else if (a == "--seed") {
            std::string v;
            std::uint32_t s = 0;
            if (!value(v)) return fail("--seed needs a number");
            // The unsigned 32-bit type sets the limits: 4294967296 overflows and -1 is refused for
            // its sign.
            if (!ParseNumber(v, s)) {
                return fail("--seed needs a whole number from 0 to 4294967295, not '" + v + "'");
            }
            // The seed is optional, so `--seed 0` counts as given and isn't replaced by the clock.
            o.seed = s;
        } else if (a == "--stage") {
            std::string v;
            int stage = 0;
            if (!value(v)) return fail("--stage needs a stage number");
            // Only the form is checked here; the range is checked after the loop.
            if (!ParseNumber(v, stage)) {
                return fail("--stage needs a whole number, not '" + v + "'");
            }
            o.stage = stage;
        } else if (a == "--data-dir" || a == "--scene" || a == "--screenshot" || a == "--record" ||
                   a == "--replay") {
            // These five options differ only in where the text goes, so they share one check. A
            // new one needs a line here as well as in the condition above, or its value would land
            // in `replay`.
            std::string* target = a == "--data-dir"     ? &o.dataDir
                                  : a == "--scene"      ? &o.scene
                                  : a == "--screenshot" ? &o.screenshot
                                  : a == "--record"     ? &o.record
                                                        : &o.replay;
            if (!value(*target) || target->empty()) return fail(a + " needs a value");
        } else if (o.command.empty() && (a == "prefs" || a == "save" || a == "loca")) {
            // From the next argument on, the first branch collects the words. Options given before
            // the subcommand have already been parsed and keep their values.
            o.command.push_back(a);
        } else if (!a.empty() && a[0] == '-') {
            // A lone "-" is reported here too, while an empty argument goes to the branch below.
            return fail("unknown option '" + a + "'");
        } else {
            return fail("unexpected argument '" + a + "'");
        }
    }
    // 0 and 14 are refused; without --stage there is nothing to check.
    if (o.stage && (*o.stage < 1 || *o.stage > 13)) {
        return fail("--stage needs a stage from 1 to 12 (13: past the story), not '" +
                    std::to_string(*o.stage) + "'");
    }
    // `--days 1` needs neither option, since one day is an ordinary run.
    if (o.days > 1 && !(o.headless && o.autoplay)) {
        return fail("--days needs --headless and --autoplay (bots play the days)");
    }
    // Refused before the run starts, rather than after all its frames have been played.
    if (o.headless && !o.screenshot.empty()) {
        return fail("--screenshot needs a window (drop --headless)");
    }
    return r;
}

// The text is written by hand beside the parser, so a new option or a changed range has to be
// entered in both places. It is a string literal that the caller must not free.
const char* ProgramUsage() {
    return "Usage: fizzmarket [options]\n"
           "       fizzmarket prefs list|get KEY|set KEY VALUE|delete KEY [--data-dir DIR]\n"
           "       fizzmarket save show|get SLOT|set SLOT VALUE|reset [--data-dir DIR]\n"
           "       fizzmarket loca build ALIASES CONTENT TARGET [CONTENT TARGET]...\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window or sound device\n"
           "  --realtime          with --headless: pace frames by the real clock\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed the random generator (repeatable runs)\n"
           "  --data-dir DIR      keep the stored record in DIR\n"
           "  --scene NAME        start in the named scene\n"
           "  --screenshot FILE   write the last frame as a PNG before exiting\n"
           "  --record FILE       record the input of this run\n"
           "  --replay FILE       replay recorded input\n"
           "  --stage N           the story stage of a shop day (1 to 12, 13 past the story)\n"
           "  --demo              run the demo\n"
           "  --players N         N players take part (1 to 4)\n"
           "  --mode M            game mode: story, coop, versus, endless (or -1 to 3)\n"
           "  --autoplay          bots play every enabled player\n"
           "  --days N            with --headless --autoplay: play N days in a row\n"
           "  --store NAME        act as the build for a store: STEAM (the default), PS4_SIEE,\n"
           "                      PS4_SIEA, SWITCH, XBOXONE, WIN10, VIVEPORT, OCULUS, QUEST\n"
           "  --device-platform NAME  the device: Windows (the default), PlayStation4,\n"
           "                      PlayStation5, XBoxOne, SeriesX, NintendoSwitch, Mobile\n"
           "  --company NAME      the publisher's name the build carries\n"
           "  --dump FILE         write the scene's objects as JSON lines when the run ends\n"
           "  --date DATE         the local date the game sees (2026-12-24[T18:30])\n"
           "  -h, --help          show this help\n"
           "Arguments containing developertestmode, demomode or debugmode switch on run flags.\n";
}
