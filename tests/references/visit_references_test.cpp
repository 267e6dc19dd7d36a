// Every kind of behaviour in the shipped game lists in VisitReferences each pointer it holds to a scene
// object or component: after the whole scene is cloned, no memory reachable from a copy still points at
// an object or component of the original. The heap blocks the clone makes are recorded as it makes them
// (this program replaces operator new), so a pointer in a vector or a map counts as a field.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/storage.h"
#include "engine/widgets/button.h"
#include "screens/game_scene.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"
#include "ui/unavailable_button.h"

namespace {

struct Block {
    const void* start;
    std::size_t size;
};

// Fixed room, so that recording allocates nothing.
constexpr std::size_t kMaxBlocks = 1 << 20;
Block gBlocks[kMaxBlocks];
std::size_t gBlockCount = 0;
bool gRecording = false;

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (gRecording && gBlockCount < kMaxBlocks) {
        // Cleared, so that padding holds no leftover pointers.
        std::memset(block, 0, size);
        gBlocks[gBlockCount++] = {block, size};
    }
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The forms that report failure as null (std::stable_sort's buffer, for one) are kept with the others,
// so that every block is freed by the allocator that made it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

namespace game {
namespace {

void Collect(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& objects) {
    objects.push_back(&object);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        Collect(object.GetChild(i), objects);
    }
}

class Clones {
  public:
    // The addresses of the objects and components of the original subtrees.
    Clones(const std::vector<const engine::SceneObject*>& originals,
           const std::vector<const engine::SceneObject*>& copies) {
        for (const engine::SceneObject* object : originals) {
            originals_[object] = "object " + object->GetName();
            for (engine::Component* component : object->GetComponents<engine::Component>()) {
                const std::string what = std::string(typeid(*component).name()) + " on " + object->GetName();
                originals_[component] = what;
                originals_[dynamic_cast<const void*>(component)] = what;
            }
        }
        // A copy reached from another is scanned on its own account.
        for (const engine::SceneObject* object : copies) {
            copies_.insert(object);
            for (engine::Component* component : object->GetComponents<engine::Component>()) {
                copies_.insert(dynamic_cast<const void*>(component));
            }
        }
        for (std::size_t i = 0; i < gBlockCount; ++i) {
            blocks_[gBlocks[i].start] = gBlocks[i].size;
        }
    }

    // Each field of the component's copy, and of the blocks it reaches, that points at an original.
    std::vector<std::string> StalePointers(const engine::Component& copy) {
        std::vector<std::string> found;
        std::set<const void*> seen;
        const void* start = dynamic_cast<const void*>(&copy);
        seen.insert(copies_.begin(), copies_.end());
        seen.erase(start);
        skipped_ = Callables(copy);
        Scan(start, "", seen, found);
        return found;
    }

  private:
    void Scan(const void* start, const std::string& path, std::set<const void*>& seen,
              std::vector<std::string>& found) {
        const auto block = blocks_.find(start);
        if (block == blocks_.end() || !seen.insert(start).second) {
            return;
        }
        const auto* bytes = static_cast<const unsigned char*>(start);
        for (std::size_t offset = 0; offset + sizeof(void*) <= block->second; offset += alignof(void*)) {
            if (IsSkipped(bytes + offset)) {
                continue;
            }
            const void* word = nullptr;
            std::memcpy(&word, bytes + offset, sizeof word);
            const std::string here = path + "+" + std::to_string(offset);
            if (const auto original = originals_.find(word); original != originals_.end()) {
                found.push_back(here + " (" + original->second + ")");
            } else {
                Scan(word, here + " ->", seen, found);
            }
        }
    }

    // Run-time listeners and reasons keep what they captured: no VisitReferences can reach into a
    // callable, and the scene sets them again on the objects it means them for.
    using Range = std::pair<const unsigned char*, const unsigned char*>;
    template <class T>
    static Range RangeOf(const T& field) {
        const auto* start = reinterpret_cast<const unsigned char*>(&field);
        return {start, start + sizeof(T)};
    }
    static std::vector<Range> Callables(const engine::Component& copy) {
        std::vector<Range> ranges;
        if (const auto* button = dynamic_cast<const engine::Button*>(&copy)) {
            ranges.push_back(RangeOf(button->onClick));
        }
        if (const auto* unavailable = dynamic_cast<const UnavailableButton*>(&copy)) {
            ranges.push_back(RangeOf(unavailable->reason));
        }
        return ranges;
    }
    bool IsSkipped(const unsigned char* at) const {
        for (const auto& [from, to] : skipped_) {
            if (at >= from && at < to) {
                return true;
            }
        }
        return false;
    }

    std::vector<Range> skipped_;
    std::map<const void*, std::string> originals_;
    std::set<const void*> copies_;
    std::map<const void*, std::size_t> blocks_;
};

TEST(VisitReferences, NoCopyOfTheGameScenePointsBackAtTheOriginal) {
    testing_support::ScratchFolder folder;
    engine::Engine engine(engine::EngineSettings{.dataFolder = folder.Path()});
    GameScene game = BuildGameScene(engine, ShippedContent());
    engine.RunFor(3, 0.05f);  // past the splash, with the tutorial's first tip lifted
    engine::Scene& scene = engine.GetScene();

    // Every root, and the shelf the templates sit on.
    std::vector<const engine::SceneObject*> tops;
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        tops.push_back(&scene.GetRoot(i));
    }
    ASSERT_FALSE(game.storage->prefabs.empty());
    const engine::SceneObject* shelf = game.storage->prefabs.front();
    while (shelf->GetParent() != nullptr) {
        shelf = shelf->GetParent();
    }
    tops.push_back(shelf);

    // Hidden, so that no copy starts to run.
    engine::SceneObject& holder = scene.CreateObject("Clones");
    holder.SetActive(false);
    std::vector<const engine::SceneObject*> originals;
    std::vector<const engine::SceneObject*> copies;
    for (const engine::SceneObject* top : tops) {
        gBlockCount = 0;
        gRecording = true;
        const engine::SceneObject& copy = scene.Clone(*top, &holder);
        gRecording = false;
        ASSERT_LT(gBlockCount, kMaxBlocks);
        std::vector<const engine::SceneObject*> from;
        std::vector<const engine::SceneObject*> to;
        Collect(*top, from);
        Collect(copy, to);
        ASSERT_EQ(from.size(), to.size());
        Clones clones(from, to);
        std::set<std::string> kinds;
        for (const engine::SceneObject* object : to) {
            for (engine::Component* component : object->GetComponents<engine::Component>()) {
                kinds.insert(typeid(*component).name());
                for (const std::string& field : clones.StalePointers(*component)) {
                    ADD_FAILURE() << typeid(*component).name() << " on " << object->GetName() << " under "
                                  << top->GetName() << " still points at the original at " << field;
                }
            }
        }
        EXPECT_FALSE(kinds.empty()) << top->GetName();
    }
}

}  // namespace
}  // namespace game
