# Compiles sources in batches: each batch is one translation unit that
# includes a few source files, so the Qt and library headers are parsed once
# per batch instead of once per file. The batch files name the sources by
# their path below `base` (not an absolute path), so two clones produce the
# same translation units and share the compiler cache. A file whose object
# needs moc (it includes its own .moc) or that opens a namespace to the whole
# file (using namespace) or includes the X client library's header (whose
# macros, None and Bool among them, would reach its batch-mates) stays
# alone. With a batch size of 1 every source is compiled alone.
#
# Names with internal linkage (an anonymous namespace, static) must differ
# between the files of one folder, since batch-mates share one translation
# unit.
function(nv_batched_sources out moc_out name base batch_size prelude_header)
  set(result)
  set(mocs)
  set(prelude)
  if(prelude_header)
    set(prelude "#include \"${prelude_header}\"\n")
  endif()
  set(batch "${prelude}")
  set(count 0)
  set(index 0)
  foreach(source ${ARGN})
    if(NOT source MATCHES "\\.cpp$")
      list(APPEND result ${source})
      continue()
    endif()
    file(READ ${source} text)
    if(text MATCHES "#include \"[^\"]*\\.moc\"")
      list(APPEND result ${source})
      list(APPEND mocs ${source})
      continue()
    elseif(batch_size LESS_EQUAL 1 OR text MATCHES "(^|\n)using namespace " OR text MATCHES "#include <X11/")
      list(APPEND result ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${base} ${source})
    string(APPEND batch "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    if(count EQUAL batch_size)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "${batch}")
      list(APPEND result ${file})
      math(EXPR index "${index} + 1")
      set(batch "${prelude}")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${batch}")
    list(APPEND result ${file})
  endif()
  set(${out} ${result} PARENT_SCOPE)
  set(${moc_out} ${mocs} PARENT_SCOPE)
endfunction()
