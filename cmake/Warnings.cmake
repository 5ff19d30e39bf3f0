# Project-wide compile flags: warnings, and the sanitizer and fuzzing builds.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(GAME_WERROR)
  add_compile_options(-Werror)
endif()
if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(GAME_FUZZ)
  # Project code is instrumented for coverage; each fuzz target links the fuzzer main itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
