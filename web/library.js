// The page's functions the game calls (emscripten's --js-library); web/page.js holds what they use.
mergeInto(LibraryManager.library, {
  // Copies the data folder out to the browser's IndexedDB.
  cratewick_sync_data_folder: function () {
    Module.syncDataFolder();
  },
  // Downloads an exported game as a file of that name.
  cratewick_download: function (name, text) {
    Module.download(UTF8ToString(name), UTF8ToString(text));
  },
  // Opens the browser's file picker for a game to import; at most byteLimit bytes of it are read.
  cratewick_pick_file: function (byteLimit) {
    Module.pickFile(byteLimit);
  },
  // The pixels the page shows the canvas at: its CSS size times the screen's pixels per CSS pixel.
  cratewick_canvas_pixels: function (width, height) {
    var box = Module.canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.max(1, Math.round(box.width * ratio));
    HEAP32[height >> 2] = Math.max(1, Math.round(box.height * ratio));
  },
  // The decimal separator of the player's language, as the browser writes numbers in it.
  cratewick_decimal_separator: function () {
    try {
      var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) {
        if (parts[i].type === 'decimal' && parts[i].value.length === 1) {
          return parts[i].value.charCodeAt(0) < 128 ? parts[i].value.charCodeAt(0) : 46;
        }
      }
    } catch (error) {
    }
    return 46;
  },
  // Texts only the page knows (src/browser/PageText.h): writes one, cut to fit and always ended, and
  // returns its whole length in bytes.
  cratewick_page_text: function (which, buffer, size) {
    var text = Module.pageText(which);
    stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
  },
  // Keeps the text as the page's clipboard and hands it to the system's.
  cratewick_copy_text: function (text) {
    Module.copyText(UTF8ToString(text));
  },
  // Opens a link in a new tab (a mailto link goes to the browser's mail program); 0 when blocked.
  cratewick_open_url: function (url) {
    return Module.openUrl(UTF8ToString(url)) ? 1 : 0;
  },
  // The player quit the game (it is saved): a page cannot close itself, so it offers to play again.
  cratewick_game_ended: function () {
    Module.onGameEnded();
  },
  // The page's window in the screen's pixels: the game's screen, whose shape its canvas follows.
  cratewick_window_pixels: function (width, height) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.max(1, Math.round(window.innerWidth * ratio));
    HEAP32[height >> 2] = Math.max(1, Math.round(window.innerHeight * ratio));
  },
  // The size of the screen the browser is on, in its pixels.
  cratewick_screen_pixels: function (width, height) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.round(screen.width * ratio);
    HEAP32[height >> 2] = Math.round(screen.height * ratio);
  },
  // How far each edge of the page's window lies outside the browser's safe area, in the screen's pixels.
  cratewick_safe_insets: function (left, top, right, bottom) {
    var insets = Module.safeInsets();
    HEAP32[left >> 2] = insets.left;
    HEAP32[top >> 2] = insets.top;
    HEAP32[right >> 2] = insets.right;
    HEAP32[bottom >> 2] = insets.bottom;
  },
  // Each drawn frame with the time the game took for it, so that the page (and its test) can see the game running. SDL's audio of this
  // version calls the game back through dynCall, which this brings into the page.
  cratewick_frame_shown__deps: ['$dynCall'],
  cratewick_frame_shown: function (frames, milliseconds) {
    Module.onFrameShown(frames, milliseconds);
  },
});
