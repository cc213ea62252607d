# Writes the site's service worker (cmake -P): TEMPLATE with the list of the site's files and a
# version that is a digest of all of them, so that any change to the site gives a new worker,
# which browsers install in place of the old one, and a new cache.
#   cmake -DSITE=folder -DTEMPLATE=service-worker.js.in -DOUTPUT=service-worker.js -P this
get_filename_component(worker_name ${OUTPUT} NAME)
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker_name})
# A browser asks for the files themselves; their compressed copies are for the host.
list(FILTER files EXCLUDE REGEX "\\.(gz|br)$")
list(SORT files)
set(digests "")
set(ZORVANE_SITE_FILES "'./'")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
    string(APPEND ZORVANE_SITE_FILES ",\n    './${file}'")
endforeach()
string(SHA256 ZORVANE_SITE_VERSION "${digests}")
string(SUBSTRING ${ZORVANE_SITE_VERSION} 0 16 ZORVANE_SITE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
