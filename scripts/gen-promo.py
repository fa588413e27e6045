#!/usr/bin/env python3
"""Writes our own copy of the catalogue of our other games under resources/Promo/: the
catalogue (gamesdata/quorvex/quorvexandroid.json) and its pictures, small pixel-art PNGs
drawn here with Python's standard library (the game shows them with nearest filtering).
The three other games are fictional games of ours. Run it again after editing.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Promo")
LANGS = ["en", "ru", "de", "fr", "es", "pt", "hi"]


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


GAMES = {
    "tiberon": dict(colours=("1D2440", "35B870", "F29C38"), motif="flow"),
    "glimmerfold": dict(colours=("2A1B4A", "F5C542", "9B59D0"), motif="folds"),
    "pebbleharbor": dict(colours=("12385A", "7FD1E8", "E8C07F"), motif="pebbles"),
    "orbitcartographer": dict(colours=("0B1026", "EF5F6B", "9CC4FF"), motif="orbits"),
}


def painter(game, w, h):
    sky, main, accent = (hexrgb(c) for c in GAMES[game]["colours"])
    motif = GAMES[game]["motif"]
    def pixel(x, y):
        u, v = x / w, y / h
        c = mix(sky, mix(sky, main, 0.35), v)
        if motif == "flow":
            # Nodes on a path, like a routine.
            for i in range(4):
                cx, cy = (0.15 + 0.23 * i) * w, (0.55 + 0.18 * math.sin(i * 1.7)) * h
                if (x - cx) ** 2 + (y - cy) ** 2 < (0.07 * min(w, h) * 1.4) ** 2:
                    return main if i % 2 == 0 else accent
            if abs(v - (0.55 + 0.18 * math.sin(u * 6.8 - 1.0))) < 0.025:
                return mix(main, (255, 255, 255), 0.4)
        elif motif == "folds":
            k = (x // max(1, w // 8) + y // max(1, h // 5)) % 2
            if abs((u * 3 + v * 2) % 1 - 0.5) < 0.12:
                return accent if k else main
        elif motif == "pebbles":
            for i in range(7):
                cx, cy = ((i * 37) % 100 / 100) * w, (0.6 + 0.3 * ((i * 53) % 10) / 10) * h
                r = (0.05 + 0.03 * (i % 3)) * w
                if ((x - cx) / 1.4) ** 2 + (y - cy) ** 2 < r * r:
                    return accent if i % 2 else main
            if v < 0.45 and abs(v - 0.3 - 0.05 * math.sin(u * 12)) < 0.02:
                return main
        elif motif == "orbits":
            cx, cy = 0.5 * w, 0.5 * h
            d = math.hypot(x - cx, (y - cy) * 1.6) / min(w, h)
            if d < 0.12:
                return accent
            for r in (0.22, 0.34, 0.46):
                if abs(d - r) < 0.012:
                    return mix(main, sky, 0.2)
            if (x * 7 + y * 13) % 97 == 0:
                return (255, 255, 255)
        return c
    return pixel


TEXTS = {
    "tiberon": ("Tiberon", "Tiberon", "Tiberon", "Tiberon", "Tiberon", "Tiberon", "टिबेरॉन"),
    "glimmerfold": ("Glimmerfold", "Мерцающий сгиб", "Glimmerfold", "Glimmerfold", "Glimmerfold", "Glimmerfold",
                    "ग्लिमरफ़ोल्ड"),
    "pebbleharbor": ("Pebble Harbor", "Галечная гавань", "Kieselhafen", "Port-Galet", "Puerto Guijarro",
                     "Porto Seixo", "कंकड़ बंदरगाह"),
    "orbitcartographer": ("Orbit\nCartographer", "Картограф\nорбит", "Orbit-\nKartograf", "Cartographe\nd’orbites",
                          "Cartógrafo\nde órbitas", "Cartógrafo\nde órbitas", "कक्षा\nमानचित्रकार"),
}
DESCRIPTIONS = {
    "tiberon": ("Reroute the hero through flowcharts.", "Ведите героя по блок-схемам.",
                "Lenke den Helden durch Flussdiagramme.", "Guidez le héros à travers des organigrammes.",
                "Guía al héroe por diagramas de flujo.", "Guie o herói por fluxogramas.",
                "फ़्लोचार्ट में नायक का रास्ता बदलें।"),
    "glimmerfold": ("Fold beams of light into shapes.", "Складывайте лучи света в фигуры.",
                    "Falte Lichtstrahlen zu Formen.", "Pliez des rayons de lumière en formes.",
                    "Dobla rayos de luz en figuras.", "Dobre raios de luz em formas.",
                    "रोशनी की किरणों को आकृतियों में मोड़ें।"),
    "pebbleharbor": ("Stack pebbles to calm the tide.", "Складывайте гальку, чтобы унять прилив.",
                     "Staple Kiesel, um die Flut zu beruhigen.", "Empilez des galets pour calmer la marée.",
                     "Apila guijarros para calmar la marea.", "Empilhe seixos para acalmar a maré.",
                     "ज्वार को शांत करने के लिए कंकड़ जमाएँ।"),
    "orbitcartographer": ("Chart the paths of little moons.", "Наносите на карту пути маленьких лун.",
                          "Zeichne die Bahnen kleiner Monde.", "Cartographiez les trajets de petites lunes.",
                          "Traza las rutas de pequeñas lunas.", "Mapeie as rotas de pequenas luas.",
                          "छोटे चंद्रमाओं के रास्तों का नक्शा बनाएँ।"),
}


def per_lang(values):
    return dict(zip(LANGS, values))


def main():
    games = []
    for game in GAMES:
        pictures = {}
        for kind, (w, h) in {"image": (240, 120), "icon": (48, 48), "promo": (240, 135)}.items():
            rel = f"pictures/{game}_{kind}.png"
            png(os.path.join(ROOT, "gamesdata", "quorvex", rel), w, h, painter(game, w, h))
            # Shown four times larger than drawn: chunky pixels on purpose.
            pictures[kind] = {"url": {"en": rel}, "width": w * 4, "height": h * 4}
        entry = {"id": game, **pictures, "title": per_lang(TEXTS[game]), "description": per_lang(DESCRIPTIONS[game]),
                 "link": {lang: f"https://store.tiberon.example/apps/{game}?hl={lang}" for lang in LANGS}}
        if game == "tiberon":
            entry["crossPromo"] = "glimmerfold"
        games.append(entry)
    path = os.path.join(ROOT, "gamesdata", "quorvex", "quorvexandroid.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps({"revision": 3, "games": games}, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
