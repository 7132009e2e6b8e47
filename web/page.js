// The page's side of the game (emscripten's --pre-js): the data folder kept in IndexedDB, the canvas,
// and the signs of life a test can read.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.canvas = document.getElementById('canvas');

// The game's log lines ("[info] ...", "[warning] ...", "[error] ...", its stderr) go to the console at
// their own level; anything else on stderr is a warning.
Module.printErr = function (text) {
  var line = /^\[(info|warning|error)\] (.*)$/.exec(text);
  if (!line) {
    console.warn(text);
  } else if (line[1] === 'info') {
    console.info(line[2]);
  } else if (line[1] === 'warning') {
    console.warn(line[2]);
  } else {
    console.error(line[2]);
  }
};
Module.framesShown = 0;
Module.firstFrameAt = null;

// The steps of the start, marked for the browser's performance timeline (and the page's benchmark):
// the code compiled, the saved files read, the game built, the first frame drawn.
Module.preRun = (Module.preRun || []).concat(function () {
  performance.mark('cratewick: code ready');
  // The saved game, the log and the event files live in /data, copied in from IndexedDB once this tab
  // may play, before the game starts.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  Module.oneTab.start(function (ready) {
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('Cannot read the saved game kept by the browser: ' + error);
      }
      performance.mark('cratewick: saved files read');
      ready();
    });
  }, function () {
    removeRunDependency('data-folder');
  });
});
Module.postRun = (Module.postRun || []).concat(function () {
  performance.mark('cratewick: game built');
  Module.oneTab.gameStarted();
});

// Copies the data folder out to IndexedDB. One copy runs at a time; a copy asked for meanwhile runs
// once the running one ends, so the last change is always copied. Once the tab has let another play,
// it copies nothing more: its folder is older than the other tab's.
(function () {
  var running = false;
  var again = false;
  var failedInARow = 0;
  var waiting = [];
  Module.dataFolderKept = true;
  // Whether a copy runs or waits: what the last flush wrote may not be in IndexedDB yet.
  Module.dataFolderSyncing = function () { return running || again; };
  // Calls back once no copy runs or waits.
  Module.afterDataFolderSynced = function (callback) {
    if (Module.dataFolderSyncing()) {
      waiting.push(callback);
    } else {
      callback();
    }
  };
  Module.syncDataFolder = function () {
    if (!Module.dataFolderKept) {
      return;
    }
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      // A file the copy listed can be gone before it is read (a temporary one, renamed or removed
      // meanwhile, as a backup is written): the copy runs again, and only a second failure is told.
      failedInARow = error ? failedInARow + 1 : 0;
      if (failedInARow === 1) {
        again = true;
      } else if (error) {
        console.error('Cannot keep the saved game in the browser: ' + error);
      }
      if (again) {
        again = false;
        Module.syncDataFolder();
        return;
      }
      waiting.splice(0).forEach(function (callback) { callback(); });
    });
  };
})();

// Only one tab plays: the tab that holds the browser's lock on the game (Web Locks), so that two tabs
// never copy their own data folders over each other's in IndexedDB. Another tab says so and offers
// PLAY HERE, which asks the playing tab (over a BroadcastChannel) to save, copy its folder out and let
// go; then this tab reads the folder and plays.
Module.oneTab = (function () {
  var lockName = 'cratewick-game';
  var playHereKey = 'cratewick-play-here';
  var channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('cratewick') : null;
  var readFolder = null;  // reads the data folder in, then calls back
  var startGame = null;   // lets the runtime run main
  var release = null;     // set while this tab holds the lock: lets go of it
  var phase = 'waiting';  // 'waiting' for the lock, 'reading' the folder, 'playing', 'stopped'
  var letGoAsked = false;
  var lettingGo = false;

  // The note stands where "Loading…" would: the two never show together.
  function showLoading(shown) {
    var loading = document.getElementById('loading');
    if (loading) {
      loading.style.visibility = shown ? 'visible' : 'hidden';
    }
  }

  function removeNote() {
    var note = document.getElementById('elsewhere');
    if (note) {
      note.remove();
    }
    showLoading(true);
  }

  function showNote(text) {
    removeNote();
    var ended = document.getElementById('ended');
    if (ended) {
      ended.remove();
    }
    var note = document.createElement('div');
    note.id = 'elsewhere';
    var message = document.createElement('p');
    message.textContent = text;
    var button = document.createElement('button');
    button.textContent = 'PLAY HERE';
    button.addEventListener('click', playHere);
    note.append(message, button);
    document.body.appendChild(note);
    showLoading(false);
  }

  // Holds the lock until release() is called.
  function hold() {
    return new Promise(function (resolve) {
      release = function () {
        release = null;
        resolve();
      };
      onLockHeld();
    });
  }

  function onLockHeld() {
    phase = 'reading';
    removeNote();
    readFolder(function () {
      if (letGoAsked) {
        letGo();
        return;
      }
      startGame();
    });
  }

  // Stops this tab's game (if it runs), and once the last save is in IndexedDB, hands the lock on.
  function letGo() {
    letGoAsked = false;
    lettingGo = true;
    if (phase === 'playing') {
      Module.ccall('cratewick_let_go', null, [], []);
    }
    phase = 'stopped';
    Module.afterDataFolderSynced(function () {
      Module.dataFolderKept = false;
      if (release) {
        release();
      }
      showNote('The game goes on in another tab');
    });
  }

  function playHere() {
    // A tab whose game has run starts afresh, to read the folder the other tab leaves.
    if (phase !== 'waiting') {
      sessionStorage.setItem(playHereKey, '1');
      location.reload();
      return;
    }
    removeNote();
    navigator.locks.request(lockName, function () {
      // Another tab asked for the game while this one waited for it: the last to ask plays.
      return navigator.locks.query().then(function (state) {
        var asked = state.pending.some(function (request) { return request.name === lockName; });
        if (asked) {
          showNote('The game goes on in another tab');
          return;
        }
        return hold();
      });
    });
    if (channel) {
      channel.postMessage('let go');
    }
  }

  if (channel) {
    channel.onmessage = function (event) {
      if (event.data !== 'let go' || !release || lettingGo) {
        return;
      }
      if (phase === 'reading') {
        letGoAsked = true;
        return;
      }
      letGo();
    };
  }

  return {
    // Starts the game once this tab holds the lock: read(ready) reads the data folder, run() runs main.
    start: function (read, run) {
      readFolder = read;
      startGame = run;
      if (!navigator.locks) {
        console.warn('This browser has no Web Locks: another tab of the page may overwrite this one\'s save');
        onLockHeld();
        return;
      }
      if (sessionStorage.getItem(playHereKey)) {
        sessionStorage.removeItem(playHereKey);
        playHere();
        return;
      }
      navigator.locks.request(lockName, { ifAvailable: true }, function (lock) {
        if (!lock) {
          showNote('Cratewick is open in another tab');
          return;
        }
        return hold();
      });
    },
    gameStarted: function () {
      phase = 'playing';
      if (letGoAsked) {
        letGo();
      }
    },
    // The player quit: the tab keeps the lock (and its saved folder) until another tab asks for it.
    gameEnded: function () {
      phase = 'stopped';
    },
  };
})();

// The frames drawn, and the time the game spent on them (its input, frame and drawing).
Module.frameMilliseconds = 0;
Module.onFrameShown = function (frames, milliseconds) {
  Module.framesShown = frames;
  Module.frameMilliseconds += milliseconds;
  if (Module.firstFrameAt === null) {
    Module.firstFrameAt = performance.mark('cratewick: first frame').startTime;
    setTimeout(keepForOffline);
  }
};

// The page installs and opens offline through its service worker (service-worker.js), registered once
// the game shows. A newer build's worker, once it has fetched its files, is told to take over, as this
// page has all of its own by now: the next opening plays the new build.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) {
    console.warn('This browser keeps no service worker for the page (it needs https or localhost): ' +
      'the page plays online only');
    return;
  }
  var takeOverOnceInstalled = function (worker) {
    var tell = function () {
      if (worker.state === 'installed') {
        worker.postMessage('take over');
      }
    };
    if (worker) {
      tell();
      worker.addEventListener('statechange', tell);
    }
  };
  navigator.serviceWorker.register('service-worker.js').then(function (registration) {
    takeOverOnceInstalled(registration.waiting || registration.installing);
    registration.addEventListener('updatefound', function () { takeOverOnceInstalled(registration.installing); });
  }).catch(function (error) {
    console.warn('The page cannot be kept for playing offline: ' + error);
  });
}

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

// An exported game, downloaded as a file of its own.
Module.download = function (name, text) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
};

// A game to import, from the browser's file picker: the game checks what it is given, of which the
// page reads no more than the limit (a size below 0 says the file could not be read).
Module.pickFile = function (byteLimit) {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.cratewick';
  var handOver = function (bytes, name) {
    var at = Module._malloc(Math.max(1, bytes ? bytes.length : 0));
    if (bytes) {
      HEAPU8.set(bytes, at);
    }
    Module.ccall('cratewick_file_picked', null, ['number', 'number', 'string'], [at, bytes ? bytes.length : -1, name]);
    Module._free(at);
  };
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    if (!file) {
      return;
    }
    file.slice(0, byteLimit).arrayBuffer().then(function (buffer) {
      handOver(new Uint8Array(buffer), file.name);
    }, function (error) {
      console.warn('The file picked cannot be read: ' + error);
      handOver(null, file.name);
    });
  });
  input.click();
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

// How far each edge of the page's window lies outside the browser's safe area (a phone's notch and
// rounded corners; the page reaches under them), in the screen's pixels.
Module.safeInsets = (function () {
  var probe = document.createElement('div');
  probe.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; ' +
    'padding: env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
    'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px)';
  document.body.appendChild(probe);
  return function () {
    var style = getComputedStyle(probe);
    var ratio = window.devicePixelRatio || 1;
    var edge = function (inset) { return Math.round(parseFloat(inset) * ratio); };
    return {
      left: edge(style.paddingLeft),
      top: edge(style.paddingTop),
      right: edge(style.paddingRight),
      bottom: edge(style.paddingBottom),
    };
  };
})();

// After the player quits, the canvas keeps the last frame under a note; a tap starts the game again.
Module.onGameEnded = function () {
  Module.oneTab.gameEnded();
  var note = document.createElement('div');
  note.id = 'ended';
  note.textContent = 'Your game is saved. Tap to play again.';
  note.addEventListener('click', function () { location.reload(); });
  document.body.appendChild(note);
};
