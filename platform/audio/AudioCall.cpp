/*
 * Formats a recorded audio call as one line of transcript text. ToString picks the wording by
 * kind, and the helpers add the pieces that several kinds share, each bringing its own leading
 * space so that an absent piece leaves no gap.
 */
#include "platform/audio/AudioCall.h"

#include <cstdio>

#include "platform/core/Value.h"

namespace engine {

namespace {

// An empty name is quoted too, so it stays visible as "". Quotes and backslashes are escaped only
// inside a quoted name; a backslash alone does not cause quoting.
std::string Quoted(const std::string& name) {
    if (!name.empty() && name.find_first_of(" \"\t") == std::string::npos) return name;
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string OneDecimal(float v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    std::string s = text;
    // Small negatives such as -0.04 round to "-0.0"; dropping the sign keeps transcripts from
    // differing over noise around zero.
    return s == "-0.0" ? "0.0" : s;
}

std::string Where(const AudioCall& call) {
    std::string out;
    if (!call.at.empty()) out += " at " + Quoted(call.at);
    if (call.position) {
        const Vec3& p = *call.position;
        // The word "at" is written once, either before the object's name or, without one, before
        // the coordinates.
        out += (call.at.empty() ? " at (" : " (") + OneDecimal(p.x) + ", " + OneDecimal(p.y) + ", " +
               OneDecimal(p.z) + ")";
    }
    return out;
}

// Volume is always shown, pitch only when it differs from 1.
std::string Level(const AudioCall& call) {
    std::string out = " volume " + FormatFloat(call.volume);
    if (call.pitch != 1.f) out += " pitch " + FormatFloat(call.pitch);
    return out;
}

}  // namespace

std::string ToString(const AudioCall& call) {
    const std::string unknown = call.known ? "" : " unknown";
    switch (call.kind) {
        case AudioCallKind::Play:
            return "play " + Quoted(call.name) + Where(call) + Level(call) + unknown;
        case AudioCallKind::Stop:
            return "stop " + Quoted(call.name) + " voices " + std::to_string(call.voices) + unknown;
        case AudioCallKind::Music:
            return "music " + Quoted(call.name) + unknown;
        case AudioCallKind::MusicStop:
            return "music stop";
        case AudioCallKind::ListenerVolume:
            return "listener volume " + FormatFloat(call.volume);
        case AudioCallKind::SourcePlay:
            return "source play " + Quoted(call.name) + Where(call) + Level(call) +
                   (call.loop ? " loop" : "") + unknown;
        case AudioCallKind::SourceStop:
            return "source stop " + Quoted(call.name) + Where(call);
    }
    return "";
}

}  // namespace engine
