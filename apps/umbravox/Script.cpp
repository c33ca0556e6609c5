/*
 * Turns script text into one flat list of checked commands. Load reads a file and passes its text
 * to Parse, which starts ParseInto with an empty chain of open files. ParseInto cuts a line with
 * SplitWords, looks its verb up in ScriptRunner's table, checks the argument count and the
 * required arguments, and appends a ScriptCommand. An include runs ParseInto again on the other
 * file with the same chain and output list, so commands end up in the order they will run. The
 * first fault throws, and then no Script is returned.
 */
#include "apps/umbravox/Script.h"

#include <fstream>
#include <sstream>

#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/ScriptRunner.h"
#include "platform/core/TextParse.h"
#include "platform/core/Value.h"

namespace umbravox::app {
namespace {

// Checks one argument against its letter in the verb's pattern; empty when it fits.
std::string ArgumentFault(const std::string& verb, char kind, const std::string& w) {
    // The letters: n is a number, p a number from 0 up, s seconds from 0 to kMaxRunSeconds, i a
    // whole number from 0 up, c a comparison operator. A 'w' reaches the default case and accepts
    // whatever text it is given.
    std::string why;
    switch (kind) {
        case 'n':
        case 'p':
        case 's': {
            float v = 0.f;
            if (!engine::ParseNumber(w, v, &why)) return "expected a number, found '" + w + "' (" + why + ")";
            if (kind != 'n' && v < 0.f) return "'" + verb + "' needs a value of 0 or more, found '" + w + "'";
            if (kind == 's' && v > kMaxRunSeconds)
                return "'" + verb + "' covers at most " +
                       engine::FormatFloat(static_cast<float>(kMaxRunSeconds)) + " seconds, found '" + w +
                       "'";
            return {};
        }
        case 'i': {
            long long v = 0;
            if (!engine::ParseNumber(w, v, &why))
                return "expected a whole number, found '" + w + "' (" + why + ")";
            if (v < 0) return "expected a whole number of 0 or more, found '" + w + "'";
            return {};
        }
        case 'c':
            if (!IsComparison(w)) return "expected one of == != < <= > >= contains, found '" + w + "'";
            return {};
        default:
            return {};
    }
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
                // A backslash takes the next character literally, so \" does not end the string.
                // As the last character on the line it has nothing to escape and is kept as it is.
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
    std::vector<std::string> including;
    ParseInto(text, script.file_, including, script.commands_);
    return script;
}

void Script::ParseInto(std::string_view text, const std::string& file, std::vector<std::string>& including,
                       std::vector<ScriptCommand>& out) {
    // The chain holds the files now being read, outermost first. It is popped at the end, so a
    // file may be included twice in a row but not from within itself.
    including.push_back(file);
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Files are read in binary, so a CRLF line still carries its '\r' here; left in, it would
        // become part of the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> words;
        try {
            words = SplitWords(raw);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(file, lineNo, e.what());
        }
        if (words.empty()) continue;
        const ScriptRunner::Verb* spec = ScriptRunner::FindVerb(words[0]);
        if (spec == nullptr) throw ScriptError(file, lineNo, "unknown command '" + words[0] + "'");
        const std::string pattern = spec->pattern;
        const std::size_t given = words.size() - 1;
        if (given < pattern.size() || given > pattern.size() + static_cast<std::size_t>(spec->optional))
            throw ScriptError(file, lineNo, "'" + words[0] + "' takes: " + spec->usage);
        // Only the required arguments have a letter in the pattern. Optional ones are counted
        // above, but their content is checked when the command runs.
        for (std::size_t a = 0; a < pattern.size(); ++a) {
            std::string fault = ArgumentFault(words[0], pattern[a], words[a + 1]);
            if (!fault.empty()) throw ScriptError(file, lineNo, fault);
        }
        if (words[0] == "include") {
            const std::filesystem::path path = std::filesystem::path(file).parent_path() / words[1];
            const std::string name = path.lexically_normal().string();
            // The chain already counts the script itself: at size 9 eight includes are open, and a
            // ninth is refused.
            if (static_cast<int>(including.size()) > kMaxIncludeDepth)
                throw ScriptError(file, lineNo,
                                  "includes nest deeper than " + std::to_string(kMaxIncludeDepth));
            for (const std::string& open : including)
                if (std::filesystem::path(open).lexically_normal().string() == name)
                    throw ScriptError(file, lineNo, "'" + words[1] + "' is already being included");
            std::ifstream included(path, std::ios::binary);
            if (!included) throw ScriptError(file, lineNo, "cannot read the included script '" + name + "'");
            std::stringstream buffer;
            buffer << included.rdbuf();
            ParseInto(buffer.str(), name, including, out);
            continue;
        }
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.verb = words[0];
        cmd.args.assign(words.begin() + 1, words.end());
        cmd.file = file;
        std::size_t hash = std::string::npos;
        bool quoted = false;
        // Finds the '#' that starts a comment, skipping those in quotes: `expect-log "a # b" #
        // note` keeps `expect-log "a # b"`. Without a comment hash stays npos and substr takes the
        // whole line.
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
        out.push_back(std::move(cmd));
    }
    including.pop_back();
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string(), 0, "cannot read the script");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

}  // namespace umbravox::app
