// The page's side of the game (emscripten's --pre-js): the data folder kept in IndexedDB, the canvas,
// and the signs of life a test can read.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.canvas = document.getElementById('canvas');
Module.framesShown = 0;
Module.firstFrameAt = null;

// The steps of the start, marked for the browser's performance timeline (and the page's benchmark):
// the code compiled, the saved files read, the game built, the first frame drawn.
Module.preRun = (Module.preRun || []).concat(function () {
  performance.mark('cratewick: code ready');
  // The saved game, the log and the event files live in /data, copied in from IndexedDB before the
  // game starts.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('Cannot read the saved game kept by the browser: ' + error);
    }
    performance.mark('cratewick: saved files read');
    removeRunDependency('data-folder');
  });
});
Module.postRun = (Module.postRun || []).concat(function () {
  performance.mark('cratewick: game built');
});

// Copies the data folder out to IndexedDB. One copy runs at a time; a copy asked for meanwhile runs
// once the running one ends, so the last change is always copied.
(function () {
  var running = false;
  var again = false;
  // Whether a copy runs or waits: what the last flush wrote may not be in IndexedDB yet.
  Module.dataFolderSyncing = function () { return running || again; };
  Module.syncDataFolder = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) {
        console.error('Cannot keep the saved game in the browser: ' + error);
      }
      if (again) {
        again = false;
        Module.syncDataFolder();
      }
    });
  };
})();

// The frames drawn, and the time the game spent on them (its input, frame and drawing).
Module.frameMilliseconds = 0;
Module.onFrameShown = function (frames, milliseconds) {
  Module.framesShown = frames;
  Module.frameMilliseconds += milliseconds;
  if (Module.firstFrameAt === null) {
    Module.firstFrameAt = performance.mark('cratewick: first frame').startTime;
  }
};

// The tab closing or the page being left: whatever the last flush wrote goes to IndexedDB.
window.addEventListener('pagehide', function () {
  if (Module.syncDataFolder && typeof FS !== 'undefined') {
    Module.syncDataFolder();
  }
});

// The canvas takes the keyboard, and touches on it never scroll or zoom the page.
Module.canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

// Browsers keep sound off until the player first touches the page: SDL's audio asks for this to start
// its sound then (its emscripten library of this version does not define it).
function autoResumeAudioContext(context) {
  var events = ['pointerdown', 'touchstart', 'mousedown', 'keydown'];
  var resume = function () {
    if (context.state === 'suspended') {
      context.resume();
    }
    events.forEach(function (name) { document.removeEventListener(name, resume, true); });
  };
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
}
