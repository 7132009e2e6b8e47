# Writes the page's service worker into the build folder: web/service-worker.js with the files it keeps
# for playing offline and a version made of their contents, so that each build has a cache of its own.
# cmake -DFOLDER=build-web -DFILES=a,b,c -DTEMPLATE=web/service-worker.js -P web/ServiceWorker.cmake
string(REPLACE "," ";" files "${FILES}")
set(contents "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 "${FOLDER}/${file}" hash)
  string(APPEND contents "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 CRATEWICK_VERSION)
list(JOIN quoted ", " CRATEWICK_FILES)
configure_file("${TEMPLATE}" "${FOLDER}/service-worker.js" @ONLY)
