// The web build's calls out of the module (src/host/host_web.cpp) into
// the quirnHost object that whoever runs the module provides as
// options.quirnHost (web/README.md says what each member must do). Also
// tells quirnHost.fileClosed of every file the program wrote, when it is
// closed (at the latest when the program ends). In the Asyncify build a key
// may be answered with a Promise: the module then sleeps until it settles.
mergeInto(LibraryManager.library, {
  $quirnHost: function () {
    return Module['quirnHost'];
  },

#if ASYNCIFY
  // The runner's answer, waited for when it is a Promise. When the module
  // is woken it calls again: handleSleep then gives the settled answer
  // without asking the runner a second time.
  $quirnAnswer__deps: ['$Asyncify'],
  $quirnAnswer: function (ask) {
    if (Asyncify.state === Asyncify.State.Normal) {
      var answer = ask();
      if (typeof answer === 'number') return answer;
      return Asyncify.handleSleep(function (wakeUp) { answer.then(wakeUp); });
    }
    return Asyncify.handleSleep(function () {});
  },
#else
  $quirnAnswer: function (ask) {
    return ask();
  },
#endif

  // FS.close is what every close of the C library comes to, and the end of
  // the run closes every stream still open: a file opened for writing
  // (O_WRONLY or O_RDWR; not a device) is reported once it is closed.
  $quirnWatchClosedFiles__deps: ['$quirnHost', '$FS'],
  $quirnWatchClosedFiles__postset: 'addOnPreRun(quirnWatchClosedFiles);',
  $quirnWatchClosedFiles: function () {
    var close = FS.close;
    FS.close = function (stream) {
      var written = (stream.flags & 3) !== 0 && stream.path && stream.path.indexOf('/dev/') !== 0;
      var path = stream.path;
      close(stream);
      var host = quirnHost();
      if (written && host && host.fileClosed) host.fileClosed(path);
    };
  },

  quirn_host_input_is_pipe__deps: ['$quirnHost', '$quirnWatchClosedFiles'],
  quirn_host_input_is_pipe: function () {
    return quirnHost().pipe ? 1 : 0;
  },

  quirn_host_wait_key__deps: ['$quirnHost', '$quirnAnswer'],
  quirn_host_wait_key: function () {
    return quirnAnswer(function () { return quirnHost().waitKey(); });
  },

  quirn_host_poll_key__deps: ['$quirnHost', '$quirnAnswer'],
  quirn_host_poll_key: function () {
    return quirnAnswer(function () { return quirnHost().pollKey(); });
  },

  // The break-key poll's clock, in milliseconds. It is looked at every few
  // checks while the program computes or writes, so it must be cheap:
  // Date.now costs a quarter of performance.now in Chromium's workers (about
  // 30 against 130 ns), and its whole milliseconds are fine enough for a
  // poll every few.
  quirn_host_clock_ms: function () {
    return Date.now();
  },

  quirn_host_write__deps: ['$quirnHost'],
  quirn_host_write: function (data, length) {
    quirnHost().write(HEAPU8.subarray(data, data + length));
  },

  quirn_host_screen__deps: ['$quirnHost'],
  quirn_host_screen: function (adapter, mode, colorSelect, columns, cursorRow, cursorColumn) {
    var host = quirnHost();
    if (!host.screen) return;
    host.screen(HEAPU8.subarray(adapter, adapter + 16384), {
      mode: mode, colorSelect: colorSelect, columns: columns,
      cursorRow: cursorRow, cursorColumn: cursorColumn,
    });
  },
});
