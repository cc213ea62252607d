# Writes the web page (cmake -P): TEMPLATE with the page's title and the size of the program it
# downloads, which its progress bar counts towards.
#   cmake -DWASM=zorvane.wasm -DZORVANE_PAGE_TITLE=title -DTEMPLATE=index.html.in -DOUTPUT=index.html
#         -P this
file(SIZE ${WASM} ZORVANE_WASM_BYTES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
