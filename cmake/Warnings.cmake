# A dropped error fails the build: an unused result, and an error local that is
# stored and never read (an unused or set-but-unused variable).
add_compile_options(-Wall -Wextra -Werror=unused-result -Werror=unused-variable -Werror=unused-but-set-variable)
