# Writes the page: index.html of PAGE_DIR with its style and its one script (the module MODULE,
# then the page's script) put in place of @STYLE@ and @SCRIPT@, and the script's SHA-256 in
# place of @SCRIPT_HASH@ for the page's Content-Security-Policy, which runs no other script. A
# "</script" inside a script would end its element early, so it is written as "<\/script",
# which means the same inside JavaScript.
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

# The base64 text of a hexadecimal digest, as the policy's 'sha256-...' source wants it.
function(hex_to_base64 hex output)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  set(at 0)
  while(at LESS length)
    # Three bytes (six hex digits) make four characters; a shorter tail is padded with "=".
    math(EXPR left "${length} - ${at}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${at} ${left} group)
    math(EXPR missing "6 - ${left}")
    string(REPEAT "0" ${missing} zeros)
    math(EXPR value "0x${group}${zeros}" OUTPUT_FORMAT DECIMAL)
    math(EXPR characters "(${left} * 4 + 5) / 6")
    foreach(shift 18 12 6 0)
      if(characters GREATER 0)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 character)
        string(APPEND text "${character}")
        math(EXPR characters "${characters} - 1")
      else()
        string(APPEND text "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# The module first, the page's script after it, in one element whose text is hashed exactly.
set(element "\n${module}\n${script}\n")
string(SHA256 digest "${element}")
hex_to_base64(${digest} hash)
put_in("@SCRIPT_HASH@" "sha256-${hash}")
put_in("@STYLE@" "${style}")
put_in("@SCRIPT@" "${element}")
file(WRITE ${OUTPUT} "${page}")
