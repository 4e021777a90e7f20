// Placeholder translation unit until the first shared class lands here.
