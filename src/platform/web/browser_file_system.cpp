#include "platform/web/browser_file_system.h"

#include "platform/web/browser_calls.h"

namespace engine::web {

IoStatus BrowserFileSystem::SyncFolder(const std::string& folder) {
    IoStatus status = files_.SyncFolder(folder);
    industry_storage_sync();  // whatever the flush said: the rename before it has happened
    return status;
}

}  // namespace engine::web
