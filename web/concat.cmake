# Writes OUTPUT as the files of INPUTS one after the other.
file(WRITE "${OUTPUT}.part" "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" text)
    file(APPEND "${OUTPUT}.part" "${text}")
endforeach()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
