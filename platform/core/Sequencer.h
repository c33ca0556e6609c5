#pragma once
// The running sequences of a World (internal: game code uses Component::StartSequence and friends).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace engine::internal {

class Sequencer {
  public:
    explicit Sequencer(World& world) : world_(world) {}
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    SequenceHandle Start(Component& owner, Sequence sequence, std::string name);
    void Stop(SequenceHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(SequenceHandle handle) const;
    [[nodiscard]] bool IsRunning(const Component& owner, std::string_view name) const;
    // Resumes every sequence whose wait is over: the regular pass, or the end-of-frame pass.
    void ResumeDue(bool endOfFrame);
    [[nodiscard]] std::size_t Running() const;

  private:
    struct Entry {
        std::unique_ptr<SequenceRunner> runner;
        Component* owner = nullptr;
        std::shared_ptr<internal::Lifeline> ownerLife;
        std::string name;
        bool stopRequested = false;
        bool resuming = false;
    };
    void Resume(Entry& e);
    void Finish(Entry& e);  // logs a failure, frees the frames
    [[nodiscard]] bool Due(const Entry& e, bool endOfFrame) const;
    void Compact();

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in start order
    std::uint64_t lastId_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine::internal
