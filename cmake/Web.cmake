# The game as a web page: the program compiled to WebAssembly, Qt's loader and the page that holds
# them, gathered in site/ for any static web server, with the manual, the licences, an app
# manifest and a service worker that keeps the site for use offline.

option(ZORVANE_WEB_CJK_FONTS "Build the Chinese, Japanese and Korean texts' characters of Noto Sans CJK, and the Arabic and Persian ones' of Noto Sans Arabic UI, into the page" ON)
set(ZORVANE_QT_SOURCE "Qt ${Qt6_VERSION}" CACHE STRING
    "Where the page's Qt was built from, for the licence note")

set(ZORVANE_SITE ${PROJECT_BINARY_DIR}/site)
set(web_source ${PROJECT_SOURCE_DIR}/web)
set(generated ${PROJECT_BINARY_DIR}/web)

# The build's helpers (the sheet converter, the icon scaler) run under node at build time and
# read and write the build's own files. Qt's wasm code talks to JavaScript through embind, which
# Qt links only into programs it finalizes, and asks for the browser's languages, which node is
# given beforehand.
foreach(helper zorvane_sheet_to_pixels zorvane_scale_emblem)
    target_link_options(${helper} PRIVATE -sNODERAWFS=1)
    target_link_libraries(${helper} PRIVATE embind)
    set_target_properties(${helper} PROPERTIES CROSSCOMPILING_EMULATOR
        "${CMAKE_CROSSCOMPILING_EMULATOR};--require;${web_source}/node-navigator.cjs")
endforeach()

# The manual is served beside the page, and the game opens its pages by their addresses there.
# The game picks the page in the player's language among the files it finds in the manual's
# folder: the page's program holds a folder of that name with an empty file for each page.
set(ZORVANE_MANUAL_FROM_PROGRAM /manual)
target_compile_definitions(zorvane_forms PRIVATE
    ZORVANE_MANUAL_FROM_PROGRAM="${ZORVANE_MANUAL_FROM_PROGRAM}")
set(manual_names ${generated}/manual-names)
file(REMOVE_RECURSE ${manual_names})
file(MAKE_DIRECTORY ${manual_names})
foreach(file IN LISTS ZORVANE_MANUAL_FILES)
    get_filename_component(name ${file} NAME)
    if(name MATCHES "[.]html$")
        file(TOUCH ${manual_names}/${name})
    endif()
endforeach()
target_link_options(zorvane PRIVATE "SHELL:--embed-file ${manual_names}@${ZORVANE_MANUAL_FROM_PROGRAM}")
zorvane_copy_manual(zorvane_site_manual ${ZORVANE_SITE})

# A page has no system fonts. Of the game's Latin font it gets the characters that some text of
# the game, in any language, draws: a tenth of the whole font.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(latin_fonts)
list(TRANSFORM zorvane_ts_files PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE translations)
foreach(weight Regular Bold)
    set(font ${generated}/fonts/LiberationSans-${weight}.ttf)
    set(whole ${PROJECT_SOURCE_DIR}/assets/LiberationSans-${weight}.ttf)
    add_custom_command(OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/fonts
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/subset-font.py --every-text
            ${whole} ${font} ${translations}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/subset-font.py ${whole} ${translations} VERBATIM)
    list(APPEND latin_fonts ${font})
endforeach()
qt_add_resources(zorvane_platform latin_fonts PREFIX /fonts BASE ${generated}/fonts
    FILES ${latin_fonts})

# Chinese, Japanese and Korean texts get the characters they use of the face of Noto Sans CJK
# drawn for their language, Arabic and Persian ones those of Noto Sans Arabic UI, regular and
# bold. Hebrew, Turkish and Vietnamese are in Liberation Sans.
if(ZORVANE_WEB_CJK_FONTS)
    set(script_fonts)
    # FILE names the font's regular and bold files, with @ for the weight.
    function(zorvane_page_font language file family)
        set(translation ${PROJECT_SOURCE_DIR}/translations/zorvane_${language}.ts)
        foreach(weight Regular Bold)
            set(font ${generated}/fonts/${language}/${weight}.otf)
            string(REPLACE "@" ${weight} source ${file})
            add_custom_command(OUTPUT ${font}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/fonts/${language}
                COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/subset-font.py
                    ${translation} ${source} ${family} ${font}
                DEPENDS ${PROJECT_SOURCE_DIR}/tools/subset-font.py ${translation} VERBATIM)
            list(APPEND script_fonts ${font})
        endforeach()
        set(script_fonts ${script_fonts} PARENT_SCOPE)
    endfunction()
    set(cjk ${ZORVANE_CJK_FONT_DIR}/NotoSansCJK-@.ttc)
    zorvane_page_font(ja ${cjk} "Noto Sans CJK JP")
    zorvane_page_font(ko ${cjk} "Noto Sans CJK KR")
    zorvane_page_font(zh_CN ${cjk} "Noto Sans CJK SC")
    foreach(language IN LISTS ZORVANE_ARABIC_LANGUAGES)
        zorvane_page_font(${language} ${ZORVANE_ARABIC_FONT_DIR}/NotoSansArabicUI-@.ttf
            "Noto Sans Arabic UI")
    endforeach()
    qt_add_resources(zorvane_platform script_fonts PREFIX /fonts BASE ${generated}/fonts
        FILES ${script_fonts})
endif()

# Qt's page platform carries DejaVu Sans and Sans Mono, a megabyte, as its default and fallback
# fonts. The game draws every text in its own fonts (Liberation Sans and the script subsets below,
# made the default by platform::UsePageFontsByDefault), so Qt's are left out of the link.
# (The bench's reference window keeps them, as Qt's defaults do.)
if(NOT ZORVANE_BENCH_QT_DEFAULTS)
    foreach(config "" _RELEASE _MINSIZEREL _RELWITHDEBINFO _DEBUG)
        set_property(TARGET Qt6::QWasmIntegrationPlugin_resources_1
            PROPERTY IMPORTED_OBJECTS${config})
    endforeach()
endif()

# The game's modal windows return at once and never wait in an event loop of their own, so the
# page needs no asyncify to hand control back to the browser.
set_target_properties(zorvane PROPERTIES QT_WASM_EXPORT_NAME createZorvane)
# qtLoad's environment option needs the module's ENV: the tests pass a seed through it.
set_target_properties(zorvane PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
# Size before speed: binaryen's -Oz takes 13 kB more off the gzipped program than -Os.
target_link_options(zorvane PRIVATE -Oz)
# Gives the program Qt's loader (qtloader.js) and its module settings, as qt_add_executable would.
qt_finalize_target(zorvane)

# The icons an installed app shows: the emblem enlarged to the sizes browsers ask a manifest for.
set(site_icons)
foreach(size 192 512)
    zorvane_emblem_icon(${size} ${ZORVANE_SITE}/icons/emblem-${size}.png)
    list(APPEND site_icons ${ZORVANE_SITE}/icons/emblem-${size}.png)
endforeach()

set(ZORVANE_PAGE_TITLE "Zorvane ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
foreach(page manifest.webmanifest THIRD-PARTY.txt)
    configure_file(${web_source}/${page}.in ${ZORVANE_SITE}/${page} @ONLY)
endforeach()

set(site_files zorvane.js zorvane.wasm qtloader.js emblem.svg LICENSE.txt COPYRIGHT.txt
    ATTRIBUTION.txt)
add_custom_target(zorvane_site_files ALL
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zorvane>
        $<TARGET_FILE_DIR:zorvane>/zorvane.wasm ${PROJECT_BINARY_DIR}/qtloader.js
        ${PROJECT_SOURCE_DIR}/assets/emblem.svg ${ZORVANE_SITE}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${ZORVANE_SITE}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/copyright
        ${ZORVANE_SITE}/COPYRIGHT.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/ATTRIBUTION
        ${ZORVANE_SITE}/ATTRIBUTION.txt
    DEPENDS zorvane ${site_icons} VERBATIM)

# The page shows how much of the program has come while it downloads: it is written once the
# program's size is known.
set(ZORVANE_PAGE ${ZORVANE_SITE}/index.html)
add_custom_command(OUTPUT ${ZORVANE_PAGE}
    COMMAND ${CMAKE_COMMAND} -DWASM=${ZORVANE_SITE}/zorvane.wasm
        "-DZORVANE_PAGE_TITLE=${ZORVANE_PAGE_TITLE}" -DTEMPLATE=${web_source}/index.html.in
        -DOUTPUT=${ZORVANE_PAGE} -P ${PROJECT_SOURCE_DIR}/cmake/WebPage.cmake
    DEPENDS zorvane_site_files ${web_source}/index.html.in
        ${PROJECT_SOURCE_DIR}/cmake/WebPage.cmake $<TARGET_FILE:zorvane> VERBATIM)

# The service worker keeps every file of the site for use offline, the manual's included, under
# a name that changes with any of them: a new version replaces the kept one.
set(ZORVANE_SERVICE_WORKER ${ZORVANE_SITE}/service-worker.js)
add_custom_command(OUTPUT ${ZORVANE_SERVICE_WORKER}
    COMMAND ${CMAKE_COMMAND} -DSITE=${ZORVANE_SITE} -DTEMPLATE=${web_source}/service-worker.js.in
        -DOUTPUT=${ZORVANE_SERVICE_WORKER} -P ${PROJECT_SOURCE_DIR}/cmake/ServiceWorker.cmake
    DEPENDS zorvane_site_files zorvane_site_manual ${web_source}/service-worker.js.in
        ${PROJECT_SOURCE_DIR}/cmake/ServiceWorker.cmake ${ZORVANE_PAGE}
        ${ZORVANE_SITE}/manifest.webmanifest ${ZORVANE_SITE}/THIRD-PARTY.txt
        $<TARGET_FILE:zorvane> ${ZORVANE_MANUAL_FILES} VERBATIM)

# Compressed copies of the site's files for hosts that serve them as they are, and the site as
# one archive, for hosts that take an upload.
find_program(ZORVANE_GZIP gzip REQUIRED)
find_program(ZORVANE_BROTLI brotli REQUIRED)
set(ZORVANE_SITE_ZIP ${PROJECT_BINARY_DIR}/Zorvane-${PROJECT_VERSION}-web.zip)
add_custom_command(OUTPUT ${ZORVANE_SITE_ZIP}
    COMMAND ${CMAKE_COMMAND} -DSITE=${ZORVANE_SITE} -DGZIP=${ZORVANE_GZIP}
        -DBROTLI=${ZORVANE_BROTLI} -P ${PROJECT_SOURCE_DIR}/cmake/Precompress.cmake
    COMMAND ${CMAKE_COMMAND} -E tar cf ${ZORVANE_SITE_ZIP} --format=zip .
    WORKING_DIRECTORY ${ZORVANE_SITE}
    DEPENDS ${ZORVANE_SERVICE_WORKER} ${PROJECT_SOURCE_DIR}/cmake/Precompress.cmake VERBATIM)
add_custom_target(zorvane_site ALL DEPENDS ${ZORVANE_SITE_ZIP})
