# Two libraries, the way the configure step writes them down: hlm_high links
# hlm_low, and hlm_low links nothing.
set(HLM_WALL_LIBRARIES "hlm_low;hlm_high")
set(HLM_WALL_FOLDER_hlm_low "low")
set(HLM_WALL_FILES_hlm_low "low.cpp;quoted.cpp;bracketed.cpp;outside.cpp")
set(HLM_WALL_LINKS_hlm_low "")
set(HLM_WALL_ALLOWED_hlm_low "")
set(HLM_WALL_FOLDER_hlm_high "high")
set(HLM_WALL_FILES_hlm_high "high.cpp")
set(HLM_WALL_LINKS_hlm_high "hlm_low")
set(HLM_WALL_ALLOWED_hlm_high "hlm_low")
