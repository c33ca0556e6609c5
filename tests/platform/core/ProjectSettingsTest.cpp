// project.json: every misfit is a DataError naming the file and the entry, never a library exception.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/DataError.h"
#include "platform/core/ProjectSettings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Feeds small project.json texts to ProjectSettings::Load and checks either the settings that come
// out or the DataError thrown. Each text replaces the previous one at a single path, inside a
// folder named after the process id that lives as long as the fixture. Write returns that path so
// a test can load it and compare it with the file named in the error.
class ProjectSettingsTest : public ::testing::Test {
  protected:
    ProjectSettingsTest() : dir_(fs::temp_directory_path() / ("uvx_project_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~ProjectSettingsTest() override { fs::remove_all(dir_); }

    std::string Write(const std::string& text) const {
        const fs::path file = dir_ / "project.json";
        std::ofstream(file) << text;
        return file.string();
    }

    fs::path dir_;
};

TEST_F(ProjectSettingsTest, BrokenEntriesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Places are written as paths into the JSON, so /tags/0 is the first tag. 4294967310 is 2^32 +
    // 14 and would pass for layer 14 if cut to 32 bits. 1e39 parses as a double but does not fit a
    // float, while 1e400 does not even fit a double and is reported as invalid JSON.
    const Case cases[] = {
        {R"({"tags": [1, 2]})", "at /tags/0: expected a tag name, found a whole number"},
        {R"({"layers": {"9junk": "Walls"}})", "at /layers/9junk: a layer index is a whole number 0..31"},
        {R"({"layers": {"32": "Walls"}})", "at /layers/32: "},
        {R"({"layers": {"-1": "Walls"}})", "at /layers/-1: "},
        {R"({"layers": {"": "Walls"}})", "at /layers/: "},
        {R"({"layers": {"9": 9}})", "at /layers/9: expected a layer name"},
        {R"({"firstScene": 5})", "at /firstScene: expected a scene name"},
        {R"({"scenes": ["Menu", null]})", "at /scenes/1: expected a scene name"},
        {R"({"ignoreCollisions": [[4294967310, 0]]})", "at /ignoreCollisions/0/0: unknown layer"},
        {R"({"navigation": [{"name": 5}]})", "at /navigation/0/name: expected an agent type name"},
        {R"({"navigation": [{"radius": 1e39}]})", "at /navigation/0/radius: the number 1e+39 is too large"},
        {R"({"navigation": [{"radius": 1e400}]})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = Write(c.text);
        try {
            (void)ProjectSettings::Load(file);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(ProjectSettingsTest, LayerKeysAreIndicesAndTagsAreNames) {
    // The ignored pair mixes a name with an index: "Walls" stands for 9, so layers 9 and 31 stop
    // colliding while 9 and 30 still do.
    const ProjectSettings s = ProjectSettings::Load(Write(R"({"layers": {"9": "Walls", "31": "Top"},
        "tags": ["Player", "Puerta"], "ignoreCollisions": [["Walls", 31]]})"));
    EXPECT_EQ(s.LayerIndex("Walls"), 9);
    EXPECT_EQ(s.LayerIndex("Top"), 31);
    EXPECT_EQ(s.tags, (std::vector<std::string>{"Player", "Puerta"}));
    EXPECT_FALSE(s.LayersCollide(9, 31));
    EXPECT_TRUE(s.LayersCollide(9, 30));
}

}  // namespace
}  // namespace engine
