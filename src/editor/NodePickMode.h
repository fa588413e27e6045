#pragma once
// NodePickMode: what the next tap on a node means in the editor.
enum class NodePickMode : int {
    None = 0,    // normal editing
    First = 1,   // the tapped node becomes the target of the selected node's link 0
    Second = 2,  // ... of its link 1
    Link = 3,    // the tapped node goes to whoever listens to LevelEditor::OnNodePick
};
