// The device primitives each build supplies under the shared console: key
// input, key polling and the showing of one character, the build's start
// and finish steps, its options and its own built-ins. quirn's device is the
// DOS direct console (dos/), quirnpc's the PC BIOS keyboard and screen
// (pc/); the program's main hands its device to the top level, which
// installs it before anything else runs.
#pragma once

struct Device {
    // Waits for a key and answers its code (0-255), no echo; -1 when the
    // input has ended for good (the console turns that into Ctrl-Z).
    int (*read_key)();
    // The code of a break key (Ctrl-B or Ctrl-C) waiting among the keys
    // typed ahead, taken out of them, or 0 when none waits. Every other
    // waiting key stays in the keyboard buffer for read_key and
    // get_key_code, in order.
    int (*poll_key)();
    // Shows one character on the screen (echo and console output). The code
    // 10 is a newline: carriage return and line feed (the host terminal gets
    // one line feed and adds the carriage return itself); 13 alone is a
    // bare carriage return.
    void (*write_console_char)(int c);
    // The code GET-KEY answers for the next key.
    int (*get_key_code)();
    // The highest code the line editor takes as a typed character (32 up to
    // it, 127 excepted): quirn's codes above 127 can only be characters,
    // while quirnpc's are its extended keys.
    int last_text_key;
    // Start and finish steps around the shared console; interactive is
    // false for a script (see host_open). finish: false when the build
    // could not do its part at the end.
    void (*start)(bool interactive);
    bool (*finish)();
    // A long option ("--...") of the build's own; true when it was
    // understood. usage: the help text of those options ("" when none).
    bool (*option)(const char* arg);
    const char* usage;
    // Registers the build's own built-ins after DOS and GET-KEY.
    void (*register_builtins)();
};

// The program's device (console/console.cpp), set by use_device.
extern const Device* device;
void use_device(const Device* d);
