"""What the world is held to. Each exception gives its reason, and one that is no longer needed is an error too."""

from typing import NamedTuple


class Promises(NamedTuple):
    order: dict = {}  # {what happens: all that must have happened first}; each key must also come about
    counts: dict = {}  # {item: how many there are to find}
    systems: dict = {}  # {command or battle mode: what it is}
    has_everything: bool = False  # every item, companion, monster, ability and warp
    met_apart: dict = {}  # (companion, file) where one is seen without being in the party
    closed_maps: dict = {}
    unmet_rows: dict = {}  # by (map, event)
    unset_flags: dict = {}
    unobtainable_items: dict = {}
    unmet_monsters: dict = {}
    unused_abilities: dict = {}


BRISOLDE = Promises(
    order={
        "Varuna joins": ["Mayor leaves"],
        "DEMEL_EVT_3": ["DEMEL_CLEAR", "WOLF_EVT_2"],
        "CLERMONT_CLEAR": ["WORLD_BRANCH_1", "CLER_MAYOR"],
        "NOLIETTE_3": ["NOLIETTE_1", "MANA_CLEAR"],
        "SHIP": ["NOLIETTE_3", "AIR_CLEAR"],
        "KEY_ADVENTURE": ["SHIP"],
        "SACRED": ["SHIP"],
        "DEVIL_EVT_1": ["SACRED"],
        "FIRE_EVT_CLR": ["DEVIL_EVT_1"],
        "KEY_WORLD": ["FIRE_EVT_CLR"],
        "THUN_CLEAR": ["KEY_WORLD"],
        "GENERATOR": ["THUN_CLEAR"],
        "STAFFROLL": ["KEY_ADVENTURE", "SACRED", "KEY_WORLD", "GENERATOR"],
        "Uniko joins": ["Cake leaves"],
        "DARK_LAST": ["STAFFROLL"],
    },
    counts={"COIN": 24, "BRAVE": 7, "CURSED_ORB": 7, "BOOK": 10},
    systems={
        "TUTORIAL": "a battle that teaches",
        "HELP": "the help pages",
        "CONTROL": "choosing the controls",
        "SHOP": "a shop",
        "INN": "an inn",
        "CRYSTAL": "a crystal",
        "COMP": "synthesis",
        "LOT": "the lottery",
        "COIN": "the coin king",
        "DWF_START": "sending the dwarf out",
        "DWF_END": "the dwarf's return",
        "PUNCH": "the punching machine",
        "COMBO": "its record",
        "SCORE": "the score sheet",
        "CASHBOX": "a number lock",
        "TRETRAP5": "a five-chest lock",
        "LIBERTY": "the false goddess",
        "EVIL": "the orbs",
        "MELON": "the melons",
        "DUCK": "the duck game",
        "TWEET": "something to tweet",
        "TWEETCL": "the clear time",
        "STAFF": "the credits",
        **{f"TWEET_{count}": f"the present for {count} tweets" for count in (5, 10, 15, 20, 25)},
    },
    has_everything=True,
    met_apart={("ケーキ", "content/world/demon/ending.world"): "she is at the feast, from the party or from her home"},
    closed_maps={70: "a spare map, which has rows and no way in"},
    unmet_rows={(6, 710): "he leaves once the mayor is free, and the road to him opens only after that"},
    unused_abilities=dict.fromkeys(
        ["DAMAGE_REFLECT", "METAL_SLAYER", "REFLECT_SHORT", "TORNADO_SCYTHE", "WIND_FANG", "DEATH_FANG", "SUIKA_WEAK",
         "POISON_WEAK", "PARALYSIS_WEAK", "DEATH_WEAK"],
        "a row of the ability table that no member, jewel, item or monster has"),
)
