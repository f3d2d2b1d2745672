# The web build (emcmake cmake, which `make web` runs): quirn and quirnpc as
# WebAssembly modules twice over, for a page's dedicated Worker (in-memory
# file system) and for node (the host's own files), and the picture
# composer alone for the page's canvas. web/README.md describes them.
add_compile_definitions(QUIRN_ARENA_WINDOW)
# The node window is the bottom of the module's memory (src/core/node.h):
# the module's data start above its 64 MB and guard slot, and NIL's node is
# at address 0, where every load must stay a load.
set(QUIRN_WEB_GLOBAL_BASE 67174400)
string(APPEND CMAKE_CXX_FLAGS " -fno-delete-null-pointer-checks")

set(QUIRN_WEB_LIBRARY ${CMAKE_CURRENT_SOURCE_DIR}/web/host_library.js)
# The module's own stack (its locals in linear memory), sized as the native
# interpreter's thread stack is; the memory starts with room for it and the
# node arena's window (64 MB) and grows from there as the program allocates.
set(QUIRN_WEB_STACK_BYTES 16777216)
set(QUIRN_WEB_INITIAL_MEMORY 100663296)
set(QUIRN_WEB_LINK_OPTIONS
  --js-library=${QUIRN_WEB_LIBRARY}
  -sTOTAL_STACK=${QUIRN_WEB_STACK_BYTES}
  -sINITIAL_MEMORY=${QUIRN_WEB_INITIAL_MEMORY}
  -sGLOBAL_BASE=${QUIRN_WEB_GLOBAL_BASE}
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  -sMODULARIZE=1
  -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=FS,callMain)

# setjmp and longjmp (every non-local exit) as WebAssembly exceptions:
# emscripten's default form sends every call made in a function that calls
# setjmp through a JavaScript trampoline, and a tag body's or a CATCH's
# whole loop is such a function once its callees are inlined. The form is
# chosen when the code is compiled, and Asyncify cannot unwind through
# exception handling, so the Asyncify fallback links a second set of the
# layers, compiled the default way (each LAYER as LAYER_async).
set(QUIRN_WEB_WASM_LONGJMP -sSUPPORT_LONGJMP=wasm)

# The interpreter's code optimised across its files and layers at the link
# (inlining a layer's small functions into another's loops), 2 to 5% in
# Chromium. The C library's allocator is not compiled for this link: it is
# taken from its archive only for the symbols wanted before the optimised
# code is made, so -u names the ones the interpreter calls. Not in the
# Asyncify fallback: there a break loop's CONTINUE no longer resumes.
# Inlining goes further than the compiler's default (225) in both steps:
# a call costs WebAssembly more than native code, since every frame whose
# locals' addresses are taken (the GC roots) moves the stack pointer in
# memory. At 500: fib, deriv -10 to -15%, tak, lists, prog_loop -8 to
# -10%; mapcar_assoc +3%. 1000 gains little more for a fifth more code.
set(QUIRN_WEB_INLINE_THRESHOLD 500)
set(QUIRN_WEB_LTO -flto -mllvm -inline-threshold=${QUIRN_WEB_INLINE_THRESHOLD})
set(QUIRN_WEB_LTO_LINK -flto -Wl,-mllvm,-inline-threshold=${QUIRN_WEB_INLINE_THRESHOLD}
  -Wl,-u,malloc,-u,free,-u,realloc)
set(QUIRN_WEB_LAYERS quirn_toplevel quirn_dos quirn_pc ${QUIRN_SHARED_LAYERS} ${QUIRN_HOST} quirn_host quirn_core)
foreach(layer ${QUIRN_WEB_LAYERS})
  get_target_property(sources ${layer} SOURCES)
  add_library(${layer}_async STATIC ${sources})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS LINK_LIBRARIES)
    get_target_property(value ${layer} ${property})
    if(value)
      set_target_properties(${layer}_async PROPERTIES ${property} "${value}")
    endif()
  endforeach()
  target_compile_options(${layer} PRIVATE ${QUIRN_WEB_LTO} ${QUIRN_WEB_WASM_LONGJMP})
endforeach()

# One program for one environment: NAME in build-web/ENVIRONMENT/, made by
# the factory FACTORY.
function(quirn_web_program target name environment factory device)
  if(device STREQUAL dos)
    add_executable(${target} src/toplevel/main_quirn.cpp)
  else()
    add_executable(${target} src/toplevel/main_quirnpc.cpp)
  endif()
  set(options ${QUIRN_WEB_LINK_OPTIONS} -sEXPORT_NAME=${factory})
  if(environment STREQUAL worker-async)
    quirn_link_layers(${target} quirn_${device} ${QUIRN_HOST} _async)
    list(APPEND options -sENVIRONMENT=worker ${QUIRN_WEB_ASYNCIFY})
  else()
    quirn_link_layers(${target} quirn_${device} ${QUIRN_HOST})
    target_compile_options(${target} PRIVATE ${QUIRN_WEB_WASM_LONGJMP} ${QUIRN_WEB_LTO})
    list(APPEND options ${QUIRN_WEB_WASM_LONGJMP} ${QUIRN_WEB_LTO_LINK})
    if(environment STREQUAL node)
      list(APPEND options -sENVIRONMENT=node -sNODERAWFS=1)
    else()
      list(APPEND options -sENVIRONMENT=worker)
    endif()
  endif()
  target_link_options(${target} PRIVATE ${options})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${environment}
    LINK_DEPENDS ${QUIRN_WEB_LIBRARY})
endfunction()

# The fallback for a page that is not cross-origin isolated (no
# SharedArrayBuffer to wait on): a key wait may be a Promise, which the
# module sleeps through with Asyncify, whose unwound stack needs 1 MB.
set(QUIRN_WEB_ASYNCIFY -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=1048576
  -sASYNCIFY_IMPORTS=quirn_host_wait_key,quirn_host_poll_key)

quirn_web_program(quirn_worker quirn worker createQuirn dos)
quirn_web_program(quirnpc_worker quirnpc worker createQuirnPc pc)
quirn_web_program(quirn_node quirn node createQuirn dos)
quirn_web_program(quirnpc_node quirnpc node createQuirnPc pc)
quirn_web_program(quirn_worker_async quirn worker-async createQuirn dos)
quirn_web_program(quirnpc_worker_async quirnpc worker-async createQuirnPc pc)

# The picture composer: the same picture module as the screen image's, with
# the glyphs, the colours and the code page 437 table, and nothing of the
# interpreter.
add_executable(quirn_picture web/picture_module.cpp src/pc/picture.cpp
  src/pc/display.cpp ${QUIRN_PC_FONT_SOURCE} ${QUIRN_CHARSET_SOURCE})
target_include_directories(quirn_picture PRIVATE src)
target_link_options(quirn_picture PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=createQuirnPicture
  -sENVIRONMENT=web,worker,node
  -sEXPORTED_FUNCTIONS=_picture_adapter,_picture_lines,_picture_colors,_picture_unicode,_picture_compose)
set_target_properties(quirn_picture PROPERTIES OUTPUT_NAME picture SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The programs for node as commands, for the tests and for a person:
# build-web/bin/quirn and quirnpc. QUIRN_NODE_STACK_KB, when set, gives
# node's stack that size (a worker's stack is smaller than node's).
find_program(QUIRN_NODE NAMES node nodejs REQUIRED)
foreach(program quirn quirnpc)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bin/${program}
    CONTENT "#!/bin/sh\n# ${program} of the web build, run by node.\nexec ${QUIRN_NODE} \${QUIRN_NODE_STACK_KB:+--stack-size=\$QUIRN_NODE_STACK_KB} ${CMAKE_CURRENT_SOURCE_DIR}/web/node_runner.js ${CMAKE_BINARY_DIR}/node/${program}.js \"\$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
