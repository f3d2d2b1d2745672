// The web build's calls out of the module (src/machine/host_web.cpp) into
// the quirnHost object that whoever runs the module provides as
// options.quirnHost (web/README.md says what each member must do). Also
// tells quirnHost.fileClosed of every file the program wrote, when it is
// closed.
mergeInto(LibraryManager.library, {
  $quirnHost__postset: 'addOnPreRun(quirnWatchClosedFiles);',
  $quirnHost: function () {
    return Module['quirnHost'];
  },

  // FS.close is what every close of the C library comes to: a stream opened
  // for writing (O_WRONLY or O_RDWR) is reported once it is closed.
  $quirnWatchClosedFiles__deps: ['$quirnHost', '$FS'],
  $quirnWatchClosedFiles: function () {
    var close = FS.close;
    FS.close = function (stream) {
      var written = (stream.flags & 3) !== 0 && stream.path;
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

  quirn_host_wait_key__deps: ['$quirnHost'],
  quirn_host_wait_key: function () {
    return quirnHost().waitKey();
  },

  quirn_host_poll_key__deps: ['$quirnHost'],
  quirn_host_poll_key: function () {
    return quirnHost().pollKey();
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
