#pragma once
// The fuzz targets: one entry function per kind of data file, each feeding the bytes of one file to the
// loader that reads it.
//
// - A loader may refuse the file with its documented error (engine::DataError, ScriptError): that is a
//   pass. Any other exception escaping, a crash, or a broken property (PropertyBroken) is a fault.
// - The libFuzzer programs (FuzzMain.cpp, the fuzz preset) and the corpus test (CorpusTest.cpp, every
//   build) call the same functions, so a reproducer fails the ordinary test run as it failed the fuzzer.
// - Seeds: the files of `dataFolder` under data/ with `extension`, and the reproducers kept in
//   tests/fuzz/corpus/<name>/.

#include <span>
#include <stdexcept>
#include <string_view>

namespace umbravox::fuzz {

// A property the loader promises does not hold (for example, a file the store saved does not load again).
class PropertyBroken : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct Target {
    const char* name;        // "scene": the program uvx_fuzz_scene, the corpus folder corpus/scene
    const char* dataFolder;  // seeds under data/ ("scenes"); "" when data/ holds no such file
    const char* extension;   // of the seed files (".json")
    void (*run)(std::string_view bytes);
};

[[nodiscard]] std::span<const Target> Targets();
[[nodiscard]] const Target* FindTarget(std::string_view name);  // nullptr when there is none

}  // namespace umbravox::fuzz
