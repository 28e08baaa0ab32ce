// The field takes the focus once the picture is shown, and again from its button.
const field = document.getElementById('edt1');
document.getElementById('focus').addEventListener('click', () => field.focus());
document.querySelector('img').decode().then(() => requestAnimationFrame(() => field.focus()));
