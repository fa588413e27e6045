#!/usr/bin/env python3
"""Writes the icons of the message and confirm dialogs (resources/Windows/MessageDialog/).

Every icon is one badge: a soft shadow, a disc in a top-to-bottom gradient of its colours, a
faint ring and a white symbol. A dialog kind's icon is "<kind in lower case>_icon"; the booster
window's larger pictures are "booster_<product>_icon". Run it again after editing; it overwrites
its own files only.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Windows", "MessageDialog")

# name: (gradient top, gradient bottom, the symbol's lines)
ICONS = {
    "booster_charge": ("#5FE08F", "#23A35A", [
        '<rect x="108" y="48" width="40" height="16" rx="5" fill="#ffffff"/>',
        '<rect x="84" y="60" width="88" height="136" rx="18" fill="#ffffff"/>',
        '<rect x="96" y="72" width="64" height="112" rx="10" fill="#1F2A4D"/>',
        '<path d="M 136 82 L 106 134 L 126 134 L 118 174 L 152 118 L 132 118 Z" fill="#F2C14E"/>',
    ]),
    "booster_debugger": ("#B08CFF", "#7048D8", [
        '<ellipse cx="128" cy="134" rx="40" ry="50" fill="#ffffff"/>',
        '<circle cx="128" cy="80" r="24" fill="#ffffff"/>',
        '<path d="M 128 92 L 128 178" stroke="#7048D8" stroke-width="8" stroke-linecap="round"/>',
        '<g stroke="#ffffff" stroke-width="10" stroke-linecap="round">',
        '<path d="M 88 110 L 62 96"/><path d="M 88 138 L 58 138"/><path d="M 90 164 L 64 182"/>',
        '<path d="M 168 110 L 194 96"/><path d="M 168 138 L 198 138"/><path d="M 166 164 L 192 182"/>',
        '<path d="M 116 62 L 104 42"/><path d="M 140 62 L 152 42"/></g>',
        '<path d="M 104 206 A 40 40 0 1 1 160 206" fill="none" stroke="#F2C14E" stroke-width="8" stroke-linecap="round"/>',
        '<path d="M 160 206 L 172 196 M 160 206 L 150 194" stroke="#F2C14E" stroke-width="8" stroke-linecap="round"/>',
    ]),
    "charge": ("#FFD34D", "#F0A81E", [
        '<rect x="78" y="88" width="92" height="72" rx="12" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="12"/><rect x="172" y="108" width="14" height="32" rx="5" fill="#ffffff"/><path d="M 130 94 L 108 128 H 130 L 118 156 L 146 118 H 124 Z" fill="#ffffff"/>',
    ]),
    "debugger": ("#FF8A5C", "#E85A2A", [
        '<ellipse cx="128" cy="136" rx="34" ry="44" fill="#ffffff"/><circle cx="128" cy="86" r="18" fill="#ffffff"/><path d="M 94 118 L 70 106 M 94 142 L 66 142 M 96 164 L 72 180 M 162 118 L 186 106 M 162 142 L 190 142 M 160 164 L 184 180 M 118 72 L 108 58 M 138 72 L 148 58" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="9"/><path d="M 128 102 V 176" stroke="#E85A2A" stroke-width="5"/>',
    ]),
    "gdpr": ("#4CC7E8", "#1F94C4", [
        '<path d="M 128 62 L 180 82 V 124 Q 180 166 128 190 Q 76 166 76 124 V 82 Z" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="14"/><path d="M 104 124 L 122 142 L 154 108" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="14"/>',
    ]),
    "lock": ("#FFB648", "#E98A1C", [
        '<path d="M 100 118 V 96 A 28 28 0 0 1 156 96 V 118" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="18"/><rect x="84" y="114" width="88" height="72" rx="16" fill="#ffffff"/><circle cx="128" cy="146" r="10" fill="#E98A1C"/>',
    ]),
    "noads": ("#A07BFF", "#6B45E0", [
        '<rect x="72" y="86" width="112" height="76" rx="14" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="14"/><path d="M 104 186 H 152" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="14"/><path d="M 70 70 L 186 178" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="16"/>',
    ]),
    "nointernet": ("#FF7A85", "#E0424F", [
        '<path d="M 70 112 A 82 82 0 0 1 186 112 M 92 136 A 52 52 0 0 1 164 136 M 114 160 A 20 20 0 0 1 142 160" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="16"/><circle cx="128" cy="184" r="11" fill="#ffffff"/><path d="M 76 66 L 180 186" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="16"/>',
    ]),
    "question": ("#6F95FF", "#3D63E0", [
        '<path d="M 96 96 A 32 32 0 1 1 144 124 Q 128 134 128 152" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="22"/><circle cx="128" cy="186" r="13" fill="#ffffff"/>',
    ]),
    "rate": ("#FFC940", "#F29A0E", [
        '<polygon points="128,62 146,104 192,108 157,138 168,184 128,160 88,184 99,138 64,108 110,104" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>',
    ]),
    "skip": ("#5CD68E", "#2BA862", [
        '<path d="M 86 84 L 126 124 L 86 164 M 132 84 L 172 124 L 132 164" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="20"/>',
    ]),
    # A save that could not be written: a disk with a warning on its label.
    "storage": ("#8FA3BA", "#566A82", [
        '<path d="M 90 70 H 160 L 182 92 V 166 Q 182 178 170 178 H 90 Q 78 178 78 166 V 82 Q 78 70 90 70 Z" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="12"/><rect x="102" y="70" width="50" height="30" rx="4" fill="#ffffff"/><rect x="96" y="122" width="68" height="56" rx="8" fill="#ffffff"/><path d="M 130 134 V 152" fill="none" stroke="#566A82" stroke-linecap="round" stroke-width="10"/><circle cx="130" cy="166" r="6" fill="#566A82"/>',
    ]),
    # Something put on the clipboard (a replay code): a clipboard with a tick.
    "clipboard": ("#4DD4C6", "#1F9C8F", [
        '<rect x="80" y="70" width="96" height="120" rx="14" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="12"/><rect x="104" y="54" width="48" height="30" rx="9" fill="#ffffff"/><path d="M 104 134 L 122 152 L 154 116" fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round" stroke-width="14"/>',
    ]),
}


def badge(top, bottom, symbol):
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>',
        '<circle cx="128" cy="136" r="112" fill="#000000" fill-opacity="0.18"/>',
        '<circle cx="128" cy="124" r="112" fill="url(#g)"/>',
        '<circle cx="128" cy="124" r="98" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/>',
        *symbol,
        "</svg>",
        "",
    ])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (top, bottom, symbol) in ICONS.items():
        with open(os.path.join(OUT, name + "_icon.svg"), "w", encoding="utf-8") as f:
            f.write(badge(top, bottom, symbol))
    print(f"gen-dialog-icons: {len(ICONS)} icons in {os.path.relpath(OUT)}")


if __name__ == "__main__":
    main()
