"""The world compiler: content/world/ in, the game's maps, placement rows and scripts out. See docs/world-format.md.

    source                         text to a tree of lines
    floors, rows                   a map's grid, and what stands on it
    statements, scenes, implied    scripts to commands (code), with operands and speech
    links, flow, layout            arrival squares; windows, quick saves and checks; label numbers and arrays
    cpp, listing, render, scenery  what is written out
    proof                          that the whole world can be reached, left and had
    names, tables, font            what is read from the game's own sources
"""
