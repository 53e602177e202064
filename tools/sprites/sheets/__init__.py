"""The sprite sheets, one module each; every module has build(P) -> Sheet."""
