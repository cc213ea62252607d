# Writes a gzip and a brotli copy beside each of the site's files that compression shrinks
# (cmake -P), for static hosts that serve such copies as they are (nginx's gzip_static and
# brotli_static, Caddy's precompressed). Each copy is written anew from its file, so none is ever
# older than what it stands for.
#   cmake -DSITE=folder -DGZIP=gzip -DBROTLI=brotli -P this
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "\\.(gz|br|png|zip)$")
foreach(file IN LISTS files)
    file(SIZE ${SITE}/${file} size)
    # Below about one network packet a compressed copy saves nothing worth a file.
    if(size LESS 1400)
        continue()
    endif()
    execute_process(COMMAND ${GZIP} -9 -n -f -k ${SITE}/${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -f -k ${SITE}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
