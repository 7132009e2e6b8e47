#pragma once

// The page's saved files live in the browser's IndexedDB: the page mounts the data folder there before
// the game starts and copies it in; these calls copy what changed back out.
namespace BrowserStorage {

// The folder the page keeps in IndexedDB.
constexpr const char* dataFolder = "/data";

// Starts copying the data folder to IndexedDB; a copy asked for while one runs follows it.
void Sync();

}  // namespace BrowserStorage
