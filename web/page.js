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

// The page's clipboard: the last text the game copied or the player pasted on the page. The system's
// clipboard is written when the browser allows it and read only as the player pastes.
Module.clipboardText = '';
Module.copyText = function (text) {
  Module.clipboardText = text;
  if (!navigator.clipboard || !navigator.clipboard.writeText) {
    console.warn('This browser gives the page no clipboard: the copy stays on the page');
    return;
  }
  navigator.clipboard.writeText(text).catch(function (error) {
    console.warn('The browser kept the copy from the clipboard (it stays on the page): ' + error);
  });
};
document.addEventListener('paste', function (event) {
  var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
  if (text) {
    Module.clipboardText = text;
  }
});

// A link in a new tab; a mailto link reaches the mail program through it. False when the browser
// blocked the tab.
Module.openUrl = function (url) {
  var opened = window.open(url, '_blank');
  if (opened) {
    try {
      opened.opener = null;
    } catch (error) {
    }
  }
  return !!opened;
};

// What the browser tells of the device, for the feedback mail.
Module.pageText = function (which) {
  if (which === 0) {
    return Module.clipboardText;
  }
  if (which === 1) {
    var platform = navigator.userAgentData && navigator.userAgentData.platform;
    return 'Web page on ' + (platform || navigator.platform || 'an unknown system');
  }
  var agent = navigator.userAgent;
  var browser = agent.match(/(Firefox|Edg|OPR|HeadlessChrome|Chrome|Version)\/[\d.]+/);
  if (browser && browser[1] === 'Version') {
    browser = ['Safari/' + browser[0].split('/')[1]];
  }
  return browser ? browser[0].replace('/', ' ') : agent;
};

// How far each edge of the canvas lies outside the browser's safe area (a phone's notch and rounded
// corners; the page reaches under them), in the canvas's pixels.
Module.safeInsets = (function () {
  var probe = document.createElement('div');
  probe.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; ' +
    'padding: env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
    'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px)';
  document.body.appendChild(probe);
  return function () {
    var style = getComputedStyle(probe);
    var box = Module.canvas.getBoundingClientRect();
    var scale = box.width > 0 ? Module.canvas.width / box.width : 1;
    var edge = function (inset, outside) { return Math.round(Math.max(0, parseFloat(inset) - outside) * scale); };
    return {
      left: edge(style.paddingLeft, box.left),
      top: edge(style.paddingTop, box.top),
      right: edge(style.paddingRight, window.innerWidth - box.right),
      bottom: edge(style.paddingBottom, window.innerHeight - box.bottom),
    };
  };
})();

// After the player quits, the canvas keeps the last frame under a note; a tap starts the game again.
Module.onGameEnded = function () {
  var note = document.createElement('div');
  note.id = 'ended';
  note.textContent = 'Your game is saved. Tap to play again.';
  note.addEventListener('click', function () { location.reload(); });
  document.body.appendChild(note);
};
