// The page's functions the game calls (emscripten's --js-library); web/page.js holds what they use.
mergeInto(LibraryManager.library, {
  // Copies the data folder out to the browser's IndexedDB.
  cratewick_sync_data_folder: function () {
    Module.syncDataFolder();
  },
  // Each drawn frame with the time the game took for it, so that the page (and its test) can see the game running. SDL's audio of this
  // version calls the game back through dynCall, which this brings into the page.
  cratewick_frame_shown__deps: ['$dynCall'],
  cratewick_frame_shown: function (frames, milliseconds) {
    Module.onFrameShown(frames, milliseconds);
  },
});
