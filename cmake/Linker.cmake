# lld links the large test binaries in a fraction of the default linker's time.
find_program(KX_LLD ld.lld)
if(KX_LLD)
  add_link_options(-fuse-ld=lld)
endif()
