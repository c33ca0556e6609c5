#include "apps/umbravox/Script.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace umbravox::app {
namespace {

// Argument kinds for the parse-time check: n = number, i = whole number, c = comparison, w = any word.
struct VerbSpec {
    const char* verb;
    const char* pattern;  // one letter per required argument
    int optional;         // how many more words are allowed
    const char* usage;
};

constexpr VerbSpec kVerbs[] = {
    {"wait", "n", 0, "wait S                       advance S seconds of game time"},
    {"frames", "i", 0, "frames N                     advance N frames"},
    {"press", "w", 0, "press B                      hold an engine button"},
    {"release", "w", 0, "release B                    let it go"},
    {"tap", "w", 0, "tap B                        press, then release one frame later"},
    {"axis", "wn", 0, "axis A V                     set an engine axis until changed"},
    {"drag", "nn", 0, "drag DX DY                   one drag step on the look zone (pixels)"},
    {"point", "nn", 0, "point X Y                    move the pointer to a screen point (pixels)"},
    {"click", "", 0, "click                        press and release the pointer where it is"},
    {"call", "www", 1, "call OBJECT COMPONENT OPERATION [ARG]"},
    {"set", "wwww", 0, "set OBJECT COMPONENT FIELD VALUE"},
    {"print", "www", 0, "print OBJECT COMPONENT FIELD"},
    {"expect", "wwwcw", 0, "expect OBJECT COMPONENT FIELD OP VALUE"},
    {"expect-log", "w", 0, "expect-log TEXT               some log line since the start contains TEXT"},
    {"expect-no-log", "w", 0, "expect-no-log TEXT            no log line does"},
    {"expect-event", "ww", 0, "expect-event KIND TEXT        some transcript line of KIND contains TEXT"},
    {"expect-no-event", "ww", 0, "expect-no-event KIND TEXT     none does"},
    {"pref", "ww", 0, "pref KEY VALUE               set a preference (42 int, 0.5 float, else string)"},
    {"expect-pref", "wcw", 0, "expect-pref KEY OP VALUE"},
    {"timescale", "n", 0, "timescale V                  set the global time scale"},
    {"service", "ww", 0,
     "service KEY VALUE            set a platform service switch (ads.rewarded.grantReward false)"},
};

const VerbSpec* FindVerb(std::string_view verb) {
    for (const VerbSpec& v : kVerbs)
        if (verb == v.verb) return &v;
    return nullptr;
}

bool IsNumber(std::string_view s, bool whole) {
    if (s.empty()) return false;
    if (whole) {
        long long v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && p == s.data() + s.size();
    }
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) throw std::invalid_argument("a quoted string is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        // A vector written with spaces, "(0, 1.5, 2)", is one word.
        if (c == '(' && word.back() != ')') {
            while (i < line.size() && word.back() != ')' && line[i] != '#')
                word += line[i++];
            if (word.back() != ')') throw std::invalid_argument("a '(' is not closed");
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool IsComparison(std::string_view op) {
    for (const char* o : {"==", "!=", "<", "<=", ">", ">=", "contains"})
        if (op == o) return true;
    return false;
}

Script Script::Parse(std::string_view text, std::string file) {
    Script script;
    script.file_ = std::move(file);
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> words;
        try {
            words = SplitWords(raw);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(script.file_, lineNo, e.what());
        }
        if (words.empty()) continue;
        const VerbSpec* spec = FindVerb(words[0]);
        if (spec == nullptr) throw ScriptError(script.file_, lineNo, "unknown command '" + words[0] + "'");
        const std::string pattern = spec->pattern;
        const std::size_t given = words.size() - 1;
        if (given < pattern.size() || given > pattern.size() + static_cast<std::size_t>(spec->optional))
            throw ScriptError(script.file_, lineNo, "'" + words[0] + "' takes: " + spec->usage);
        for (std::size_t a = 0; a < pattern.size(); ++a) {
            const std::string& w = words[a + 1];
            switch (pattern[a]) {
                case 'n':
                    if (!IsNumber(w, false))
                        throw ScriptError(script.file_, lineNo, "expected a number, found '" + w + "'");
                    break;
                case 'i':
                    if (!IsNumber(w, true) || std::stoll(w) < 0)
                        throw ScriptError(script.file_, lineNo, "expected a whole number, found '" + w + "'");
                    break;
                case 'c':
                    if (!IsComparison(w))
                        throw ScriptError(script.file_, lineNo,
                                          "expected one of == != < <= > >= contains, found '" + w + "'");
                    break;
                default:
                    break;
            }
        }
        if ((words[0] == "wait" || words[0] == "timescale") && std::stod(words[1]) < 0)
            throw ScriptError(script.file_, lineNo, "'" + words[0] + "' needs a value of 0 or more");
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.verb = words[0];
        cmd.args.assign(words.begin() + 1, words.end());
        std::size_t hash = std::string::npos;
        bool quoted = false;
        for (std::size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] == '\\' && quoted) {
                ++k;
            } else if (raw[k] == '"') {
                quoted = !quoted;
            } else if (raw[k] == '#' && !quoted) {
                hash = k;
                break;
            }
        }
        cmd.text = raw.substr(0, hash);
        while (!cmd.text.empty() && (cmd.text.back() == ' ' || cmd.text.back() == '\t'))
            cmd.text.pop_back();
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string(), 0, "cannot read the script");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

std::string ScriptReference() {
    std::string out;
    for (const VerbSpec& v : kVerbs)
        out += std::string("  ") + v.usage + "\n";
    return out;
}

}  // namespace umbravox::app
