# The game as a web page: the program compiled to WebAssembly, Qt's loader and the page that holds
# them, gathered in site/ for any static web server. The manual is served beside the page.
set(ZORVANE_MANUAL_FROM_PROGRAM manual)
target_compile_definitions(zorvane_forms PRIVATE
    ZORVANE_MANUAL_FROM_PROGRAM="${ZORVANE_MANUAL_FROM_PROGRAM}")

# The sheet converter runs under node at build time and reads and writes the build's own files.
# Qt's wasm code talks to JavaScript through embind, which Qt links only into programs it
# finalizes, and asks for the browser's languages, which node is given beforehand.
target_link_options(zorvane_sheet_to_pixels PRIVATE -sNODERAWFS=1)
target_link_libraries(zorvane_sheet_to_pixels PRIVATE embind)
set_target_properties(zorvane_sheet_to_pixels PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_CROSSCOMPILING_EMULATOR};--require;${PROJECT_SOURCE_DIR}/web/node-navigator.cjs")

# A modal exec() (the blocked deal's box, About, Help) hands control back to the browser while it
# waits, which only asyncify can do in a single-threaded page; optimised for size, as asyncify's
# instrumentation doubles the code otherwise.
set_target_properties(zorvane PROPERTIES QT_WASM_EXPORT_NAME createZorvane)
target_link_options(zorvane PRIVATE -sASYNCIFY -Os)
# Gives the program Qt's loader (qtloader.js) and its module settings, as qt_add_executable would.
qt_finalize_target(zorvane)

set(ZORVANE_SITE ${PROJECT_BINARY_DIR}/site)
set(ZORVANE_PAGE_TITLE "Zorvane ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
# The page holds the main window at its client size (kClientSize in forms/frmZorvane.cpp).
set(ZORVANE_WINDOW_WIDTH 374)
set(ZORVANE_WINDOW_HEIGHT 460)
configure_file(${PROJECT_SOURCE_DIR}/web/index.html.in ${ZORVANE_SITE}/index.html @ONLY)
add_custom_target(zorvane_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zorvane>
        $<TARGET_FILE_DIR:zorvane>/zorvane.wasm ${PROJECT_BINARY_DIR}/qtloader.js
        ${PROJECT_SOURCE_DIR}/assets/emblem.svg ${ZORVANE_SITE}
    DEPENDS zorvane ${PROJECT_SOURCE_DIR}/assets/emblem.svg VERBATIM)
