/*
 * Folds each field of a TextKey into one hash, stirring in the running value so that swapping
 * wrapWidth and maxHeight normally changes the result.
 */
#include "platform/draw/rendered_text_cache.h"

namespace engine {

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (const int part : {key.pixelSize, key.bold ? 1 : 0, static_cast<int>(key.align), key.wrapWidth,
                           key.maxHeight, static_cast<int>(key.overflow)}) {
        hash ^= std::hash<int>()(part) + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

}  // namespace engine
