"""The backgrounds of the world looks other than the green meadows, one module a look;
tools/make_backgrounds.py writes them with the green one."""
from common import write_art

from castle_backdrop import castle  # noqa: F401
from ice_backdrop import ice  # noqa: F401
from desert_backdrop import desert, water  # noqa: F401
from dusk_backdrop import dusk  # noqa: F401
from night_backdrop import night  # noqa: F401


def write_pictures(path, look, sprites):
    write_art(path, f"The {look} world's background.", sprites, writer="tools/make_backgrounds.py")
