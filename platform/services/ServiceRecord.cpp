/*
 * Joins a record's non-empty fields with single spaces, so a missing format or placement leaves no
 * gap; only the placement is put in quotes.
 */
#include "platform/services/ServiceRecord.h"

namespace engine {

std::string ToString(const ServiceRecord& record) {
    std::string line = record.what;
    auto append = [&line](const std::string& part) {
        if (part.empty()) return;
        if (!line.empty()) line += ' ';
        line += part;
    };
    append(record.format);
    if (!record.placement.empty()) append('"' + record.placement + '"');
    append(record.detail);
    return line;
}

}  // namespace engine
