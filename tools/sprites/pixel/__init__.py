"""Small pixel-art toolkit used by the sprite generator (standard library only)."""
