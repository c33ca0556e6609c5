#include "apps/umbravox/Transcript.h"

#include <cstdio>

namespace umbravox::app {

std::string TranscriptLine::Format() const {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "t=%.3f f=%lld ", time, frame);
    std::string out = prefix + kind;
    if (!details.empty()) out += " " + details;
    return out;
}

Transcript::Transcript(Clock clock) : clock_(std::move(clock)) {}

Transcript::~Transcript() {
    if (file_ != nullptr) std::fclose(file_);
}

bool Transcript::OpenFile(const std::filesystem::path& file) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::fopen(file.c_str(), "w");
    return file_ != nullptr;
}

void Transcript::Emit(std::string_view kind, std::string_view details) {
    auto [time, frame] = clock_();
    // A line is one event: fold embedded newlines so readers can split on them.
    std::string flat(details);
    for (char& c : flat)
        if (c == '\n' || c == '\r') c = ' ';
    TranscriptLine& line =
        lines_.emplace_back(TranscriptLine{time, frame, std::string(kind), std::move(flat)});
    std::string text = line.Format();
    if (echo_) std::printf("%s\n", text.c_str());
    if (file_ != nullptr) {
        std::fprintf(file_, "%s\n", text.c_str());
        std::fflush(file_);
    }
}

bool Transcript::Has(std::string_view kind, std::string_view text) const {
    for (const TranscriptLine& l : lines_) {
        bool kindMatches = l.kind == kind || (l.kind.size() > kind.size() && l.kind.starts_with(kind) &&
                                              l.kind[kind.size()] == '.');
        if (kindMatches && l.details.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string QuoteIfNeeded(std::string_view text) {
    if (!text.empty() && text.find_first_of(" \"\t") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace umbravox::app
