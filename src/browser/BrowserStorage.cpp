/*
 * Passes the request to the page and returns no result.
 */
#include "browser/BrowserStorage.h"

// In web/library.js.
extern "C" void cratewick_sync_data_folder();

void BrowserStorage::Sync() {
    cratewick_sync_data_folder();
}
