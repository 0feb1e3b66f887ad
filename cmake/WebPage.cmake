# Writes the page: index.html of PAGE_DIR with its style, the module MODULE and its script put
# in place of @STYLE@, @MODULE@ and @SCRIPT@. A "</script" inside a script would end its
# element early, so it is written as "<\/script", which means the same inside JavaScript.
cmake_minimum_required(VERSION 3.20)
file(READ ${PAGE_DIR}/index.html page)
file(READ ${PAGE_DIR}/page.css style)
file(READ ${PAGE_DIR}/page.js script)
file(READ ${MODULE} module)
string(REPLACE "</script" "<\\/script" module "${module}")
string(REPLACE "</script" "<\\/script" script "${script}")

# The placeholder's one place in the page takes `text`; the code put in earlier is not searched
# again, so a placeholder's name inside it stays as it is.
function(put_in placeholder text)
  string(FIND "${page}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${placeholder} is missing from the page")
  endif()
  string(LENGTH "${placeholder}" length)
  string(SUBSTRING "${page}" 0 ${at} before)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${page}" ${rest} -1 after)
  set(page "${before}${text}${after}" PARENT_SCOPE)
endfunction()

# The script last, the module's own text before it.
put_in("@SCRIPT@" "${script}")
put_in("@MODULE@" "${module}")
put_in("@STYLE@" "${style}")
file(WRITE ${OUTPUT} "${page}")
