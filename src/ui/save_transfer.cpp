/*
 * Turns each button press into calls on the singletons, with the store saved before the export.
 */
#include "ui/save_transfer.h"

#include "core/storage.h"
#include "persistence/save_serial.h"

namespace game {

void SaveTransfer::ClickExport() {
    Storage::Instance().SaveStorageEntities();
    SaveSerial::Instance().ExportSave();
}

void SaveTransfer::ClickImport() {
    SaveSerial::Instance().ImportSave();
}

}  // namespace game
